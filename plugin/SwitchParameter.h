#pragma once

#include <atomic>

#include <juce_audio_processors/juce_audio_processors.h>

#include "dsp/Whirlane.h"

// An on/off host parameter that only ever holds 0 or 1. Hosts send switches unrounded
// (modulators, learned knobs); rounding at the door with the engine's own rule means the
// value a host reads back, the text it shows, the program table, the saved documents and
// the sound all agree. JUCE's boolean parameter keeps the raw value and turns on at 0.5.
class SwitchParameter : public juce::RangedAudioParameter
{
public:
    SwitchParameter (const juce::ParameterID& id, const juce::String& name, bool defaultOn)
        : juce::RangedAudioParameter (id, name), value (defaultOn ? 1.0f : 0.0f), defaultValue (value.load())
    {
    }

    static float rounded (float newValue) { return Whirlane::isSwitchOn (newValue) ? 1.0f : 0.0f; }

    bool get() const noexcept { return value.load() > 0.5f; }
    operator bool() const noexcept { return get(); }

    SwitchParameter& operator= (bool on)
    {
        if (get() != on)
            setValueNotifyingHost (on ? 1.0f : 0.0f);
        return *this;
    }

    const juce::NormalisableRange<float>& getNormalisableRange() const override { return range; }

    float getValue() const override { return value.load(); }
    void setValue (float newValue) override { value = rounded (newValue); }
    float getDefaultValue() const override { return defaultValue; }
    int getNumSteps() const override { return 2; }
    bool isDiscrete() const override { return true; }
    bool isBoolean() const override { return true; }

    juce::String getText (float shown, int) const override { return Whirlane::isSwitchOn (shown) ? "On" : "Off"; }

    float getValueForText (const juce::String& text) const override
    {
        const auto word = text.trim().toLowerCase();
        if (word == "on" || word == "yes" || word == "true")
            return 1.0f;
        if (word == "off" || word == "no" || word == "false")
            return 0.0f;
        return text.getIntValue() != 0 ? 1.0f : 0.0f;
    }

private:
    const juce::NormalisableRange<float> range { 0.0f, 1.0f, 1.0f };
    std::atomic<float> value;
    const float defaultValue;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SwitchParameter)
};
