#pragma once

#include <array>
#include <atomic>
#include <vector>

#include <juce_audio_processors/juce_audio_processors.h>

#include "plugin/ProgramSlot.h"
#include "plugin/TavoriParameterMap.h"

// The 12 programs with their A/B channels, and which program is current. Host automation
// writes the live channel from the audio thread, so this only ever touches atomics there.
class ProgramBank
{
public:
    static constexpr int numPrograms = 12;

    std::atomic<int> currentProgram { 0 };
    std::array<ProgramSlot, numPrograms> programs;

    static bool isProgram (int index) { return index >= 0 && index < numPrograms; }
    static bool isChannel (int channel) { return channel >= 0 && channel < ProgramSlot::numChannels; }
    static bool isParameter (int index) { return index >= 0 && index < Whirlane::numParameters; }

    // Program 0 current, and every program holding the defaults in both channels with A live.
    void reset (const std::vector<TavoriParameterMap>& maps, const juce::String& presetPath);

    ProgramSlot& activeProgram() { return programs[(size_t) currentProgram.load()]; }
    const ProgramSlot& activeProgram() const { return programs[(size_t) currentProgram.load()]; }

    // One value of the live channel; 0 for an index beyond the table.
    float liveValue (int index) const;
    void setLiveValue (int index, float value);

    // Makes a channel of the current program live (out-of-range choices are limited to A or B).
    void switchChannel (int channel);
    // Copies the live channel's values over the other channel; its preset path stays.
    void copyChannel();

    // Hands the live channel to the host parameters in order; each notifies the host and its
    // listeners, which store the value back here.
    void pushLiveChannel (const juce::Array<juce::AudioProcessorParameter*>& parameters) const;
};
