/*
 * Runs one fuzz input through a reader picked by its first byte, then checks that the processor's
 * program table, UI scale and parameters are in range and that the state it writes reloads to the
 * same bytes. Selectors 2 and 3 first wrap the bytes in an envelope for the state readers, 4 reads
 * them as an XML preset, and 5 reads them as a settings document and checks only the default
 * editor size.
 */
#include "tests/fuzz/StateFuzzTarget.h"

#include <cmath>

#include "plugin/PluginProcessor.h"
#include "plugin/PluginSettings.h"
#include "plugin/SafeXml.h"

namespace
{
// The negated comparisons below reject NaN as well as values outside 0 to 1.
bool tableInRange (LumikerWhirlaneAudioProcessor& processor)
{
    if (processor.getCurrentProgram() < 0 || processor.getCurrentProgram() >= LumikerWhirlaneAudioProcessor::numPrograms)
        return false;
    if (! std::isfinite (processor.uiScale) || processor.uiScale < 0.0f || processor.uiScale > LumikerWhirlaneAudioProcessor::maxUiScale)
        return false;

    for (auto& program : processor.programs)
    {
        if (program.activeChannel < 0 || program.activeChannel >= ProgramSlot::numChannels)
            return false;
        for (auto& channel : program.values)
            for (auto& value : channel)
                if (! (value >= 0.0f && value <= 1.0f))
                    return false;
    }

    for (auto* parameter : processor.getParameters())
        if (! (parameter->getValue() >= 0.0f && parameter->getValue() <= 1.0f))
            return false;
    return true;
}

// Writes a fixed int, then the text's UTF-8 byte count plus one for the zero byte written last,
// then the text; for "abc" the count field is 4.
void wrapInEnvelope (const void* data, std::size_t size, juce::MemoryBlock& block)
{
    const juce::String text = juce::String::fromUTF8 (static_cast<const char*> (data), (int) size);
    juce::MemoryOutputStream out (block, false);
    out.writeInt (0x21324356);
    out.writeInt ((int) text.getNumBytesAsUTF8() + 1);
    out << text;
    out.writeByte (0);
}
} // namespace

bool runStateFuzzInput (const std::uint8_t* data, std::size_t size)
{
    // An empty input has no selector byte and counts as a pass.
    if (size < 1)
        return true;

    // Any first byte picks a selector; 7 and 13 both pick 1.
    const std::uint8_t which = data[0] % 6;
    const auto* rest = data + 1;
    const auto restSize = size - 1;

    if (which == 5)
    {
        PluginSettings settings;
        settings.read (SafeXml::parseBytes (rest, restSize).get());
        return settings.defaultWidth >= EditorSize::minWidth && settings.defaultWidth <= EditorSize::maxWidth
            && settings.defaultHeight >= EditorSize::minHeight && settings.defaultHeight <= EditorSize::maxHeight;
    }

    LumikerWhirlaneAudioProcessor processor;
    juce::MemoryBlock block;

    switch (which)
    {
        case 0: processor.setStateInformation (rest, (int) restSize); break;
        case 1: processor.setCurrentProgramStateInformation (rest, (int) restSize); break;
        case 2:
            wrapInEnvelope (rest, restSize, block);
            processor.setStateInformation (block.getData(), (int) block.getSize());
            break;
        case 3:
            wrapInEnvelope (rest, restSize, block);
            processor.setCurrentProgramStateInformation (block.getData(), (int) block.getSize());
            break;
        default:
        {
            // The bytes of a preset file, as the browser reads them.
            const auto document = SafeXml::parseBytes (rest, restSize);
            processor.readPreset (document.get(), true);
            break;
        }
    }

    // A reader that already left a value out of range fails before the round trip is tried.
    if (! tableInRange (processor))
        return false;

    // Whatever was read must come back from the state it writes, unchanged and in range.
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    LumikerWhirlaneAudioProcessor reloaded;
    reloaded.setStateInformation (state.getData(), (int) state.getSize());
    juce::MemoryBlock reloadedState;
    reloaded.getStateInformation (reloadedState);
    return tableInRange (reloaded) && reloadedState == state;
}
