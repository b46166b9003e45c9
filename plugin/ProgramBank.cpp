/*
 * Reads and writes values on the live channel, which is the active channel of the current program.
 * Both are looked up from atomics again on every call, so a switch of program or channel takes
 * effect at the next call. Out-of-range indices are ignored on write and read as 0.
 */
#include "plugin/ProgramBank.h"

void ProgramBank::reset (const std::vector<TavoriParameterMap>& maps, const juce::String& presetPath)
{
    currentProgram = 0;

    for (auto& program : programs)
    {
        program.activeChannel = 0;
        for (int channel = 0; channel < ProgramSlot::numChannels; ++channel)
        {
            program.presetPath[channel] = presetPath;
            // The loop stops at whichever is shorter, the maps or the table. Extra maps are
            // ignored, and slots without a map keep their old value.
            for (size_t k = 0; k < maps.size() && k < program.values[channel].size(); ++k)
                program.values[channel][k] = maps[k].normalisedDefault();
        }
    }
}

float ProgramBank::liveValue (int index) const
{
    if (! isParameter (index))
        return 0.0f;

    const auto& program = activeProgram();
    return program.values[(size_t) program.activeChannel.load()][(size_t) index];
}

void ProgramBank::setLiveValue (int index, float value)
{
    if (! isParameter (index))
        return;

    auto& program = activeProgram();
    program.values[(size_t) program.activeChannel.load()][(size_t) index] = value;
}

void ProgramBank::switchChannel (int channel)
{
    activeProgram().activeChannel = juce::jlimit (0, ProgramSlot::numChannels - 1, channel);
}

void ProgramBank::copyChannel()
{
    auto& program = activeProgram();
    const int from = program.activeChannel;
    auto& source = program.values[(size_t) from];
    // With two channels, 1 - from names the other one: 0 gives 1 and 1 gives 0.
    auto& target = program.values[(size_t) (1 - from)];
    for (size_t k = 0; k < source.size(); ++k)
        target[k] = source[k].load();
}

void ProgramBank::pushLiveChannel (const juce::Array<juce::AudioProcessorParameter*>& parameters) const
{
    // The loop stops at the end of either the parameter list or the table, whichever comes first.
    for (int i = 0; i < parameters.size() && isParameter (i); ++i)
        parameters[i]->setValueNotifyingHost (liveValue (i));
}
