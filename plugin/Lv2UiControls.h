#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <juce_audio_processors/juce_audio_processors.h>

// The LV2 window's side of the control ports: every parameter change made in the window
// (a control, a program change, A/B, a preset load) is written to its port through the
// host, so the host's controls follow; a control's drag is bracketed by the host's touch
// gestures, so the host can record Touch and Latch automation from the window.
class Lv2UiControls : private juce::AudioProcessorListener
{
public:
    using Write = std::function<void (uint32_t port, float value)>;
    using Touch = std::function<void (uint32_t port, bool grabbed)>;

    // touch may be empty: a host without the touch feature hears the values alone.
    Lv2UiControls (juce::AudioProcessor& processor, uint32_t firstPortIndex, Write write, Touch touch);
    // Ends any gesture still open, as when the window closes mid-drag.
    ~Lv2UiControls() override;

    // What the host tells the window a port holds; that value is not written back.
    void hostValue (uint32_t port, float value);

private:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override;
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override;
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    // Changes applied from the host's ports arrive on the audio thread: the host knows them.
    static bool fromTheWindow();
    bool isOurs (int index) const { return index >= 0 && (size_t) index < known.size(); }
    void grab (int index, bool on);

    juce::AudioProcessor& processor;
    const uint32_t first;
    const Write write;
    const Touch touch;
    std::vector<float> known; // the host's value of each port; NaN until it says
    std::vector<bool> grabbed;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lv2UiControls)
};
