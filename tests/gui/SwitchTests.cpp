/*
 * Sends each switch parameter a spread of unrounded values and checks that every consumer reads
 * them by the same rule. Each switch gets a fresh processor and editor. Every sent value is
 * followed by one audio block and one editor tick, then by checks on the parameter, its text, the
 * processor tables, the editor, a written preset, preset comparison and saved state.
 */
#include <functional>

#include <gtest/gtest.h>

#include "plugin/PluginEditor.h"
#include "plugin/PresetDocument.h"

// Hosts send switch values unrounded (modulators, learned knobs). Whatever arrives, the
// value the parameter holds, its text, the program table, the engine, the documents, the
// comparison with a preset and the window must all tell the same story: on above one half.

namespace
{
using Processor = LumikerWhirlaneAudioProcessor;
using Editor = LumikerWhirlaneAudioProcessorEditor;

struct Switch
{
    int index;
    const char* name;
    std::function<bool (Editor&)> shownOn;
};

// Each switch's index and property name, plus how the editor shows it: index 0 through the on
// switch, the rest through settings strip toggles.
const Switch switches[] = {
    { 0, "onBypass", [] (Editor& e) { return e.onSwitch_->getToggleState(); } },
    { 1, "reverseOn", [] (Editor& e) { return e.settingsPanel->reverseToggle->button->getToggleState(); } },
    { 7, "crossoverShiftOn", [] (Editor& e) { return e.settingsPanel->crossoverShiftToggle->button->getToggleState(); } },
    { 12, "stereoOn", [] (Editor& e) { return e.settingsPanel->stereoToggle->button->getToggleState(); } },
    { 13, "syncOn", [] (Editor& e) { return e.settingsPanel->syncToggle->button->getToggleState(); } },
};

// 0.5 itself counts as off and 0.5001 as on, since on means strictly above 0.5.
const float sentValues[] = { 0.0f, 0.3f, 0.5f, 0.5001f, 0.7f, 1.0f };

// Returns the text of the first Properties child whose property attribute matches, or an empty
// string.
juce::String storedText (juce::XmlElement& document, const char* name)
{
    for (auto* element : document.getChildByName ("Properties")->getChildIterator())
        if (element->getStringAttribute ("property") == name)
            return element->getAllSubText();
    return {};
}

// Builds a minimal preset holding one boolean value, so comparePreset can be asked about on and
// off alone.
std::unique_ptr<juce::XmlElement> presetSaying (const char* name, bool on)
{
    return juce::parseXML (juce::String ("<tavoriPatch><Properties deviceProductID=\"") + PresetDocument::productId
                           + "\" deviceVersion=\"1.0.0\" presetVersion=\"1.0\"><Value property=\"" + name + "\" type=\"boolean\">"
                           + (on ? "true" : "false") + "</Value></Properties></tavoriPatch>");
}

// Runs one 64-sample stereo block of silence, after which the engine's copy of the values is
// checked.
void runBlock (Processor& processor)
{
    juce::AudioBuffer<float> buffer (2, 64);
    buffer.clear();
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
}
} // namespace

TEST (Switches, EveryPartAgreesOnUnroundedValues)
{
    // The settings file is removed so the editors open with default settings.
    PluginSettings::settingsFile().deleteFile();

    for (const auto& s : switches)
    {
        Processor processor;
        processor.prepareToPlay (48000.0, 64);
        Editor editor (processor);
        auto& parameter = *processor.getParameters()[s.index];

        for (const float sent : sentValues)
        {
            const bool on = sent > 0.5f;
            const float expected = on ? 1.0f : 0.0f;
            SCOPED_TRACE (juce::String (s.name) + " sent " + juce::String (sent, 4));

            // From the other end, so every value is a change the listener hears.
            parameter.setValueNotifyingHost (on ? 0.0f : 1.0f);
            parameter.setValueNotifyingHost (sent);
            runBlock (processor);
            editor.timerCallback();

            // The stored value must already be rounded to 0 or 1, although the sent value was not.
            EXPECT_EQ (parameter.getValue(), expected);
            EXPECT_EQ (parameter.getText (sent, 1024), on ? "On" : "Off");
            EXPECT_EQ (processor.getParameterFromIndex (s.index), expected);
            EXPECT_EQ (processor.getRotaryModule().getParameter (s.index), expected);
            EXPECT_EQ (s.shownOn (editor), on);

            auto preset = processor.writePreset (true);
            EXPECT_EQ (storedText (*preset, s.name), on ? "true" : "false");
            // comparePreset reports true when the processor differs, so the matching preset gives
            // false and the opposite one gives true.
            EXPECT_FALSE (processor.comparePreset (presetSaying (s.name, on).get()));
            EXPECT_TRUE (processor.comparePreset (presetSaying (s.name, ! on).get()));

            juce::MemoryBlock state;
            processor.getStateInformation (state);
            Processor reloaded;
            // A new processor restored from the saved state must hold the rounded value.
            reloaded.setStateInformation (state.getData(), (int) state.getSize());
            EXPECT_EQ (reloaded.getParameters()[s.index]->getValue(), expected);
        }
    }
}
