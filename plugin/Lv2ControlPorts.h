#pragma once

#include <cstdint>
#include <vector>

#include <juce_audio_processors/juce_audio_processors.h>

// The plug-in's parameters as the LV2 bundle's input control ports, one port a parameter,
// so every LV2 host can show, set and automate them (many know no other kind of control).
// JUCE's LV2 client hands its parameter ports to this class and runs it before each block.
//
// A port carries a switch as 0 or 1, a choice as its index, and every other parameter as
// its normalised value: one rule for all, since their units are not all linear.
class Lv2ControlPorts
{
public:
    enum class Kind
    {
        toggle,
        choice,
        normalised
    };

    static Kind kindOf (const juce::AudioProcessorParameter& parameter);
    // The highest value of the port: 1, or a choice's last index.
    static int maximumOf (const juce::AudioProcessorParameter& parameter);
    static float toPort (const juce::AudioProcessorParameter& parameter, float normalised);
    // Clamped into the parameter's range; a choice or switch takes the nearest step.
    static float fromPort (const juce::AudioProcessorParameter& parameter, float portValue);
    // The port's symbol: the parameter's name, as a C identifier.
    static juce::String symbolOf (const juce::AudioProcessorParameter& parameter);

    Lv2ControlPorts (juce::AudioProcessor& processor, uint32_t firstPortIndex);

    uint32_t firstPort() const { return first; }

    // Takes the host's buffer when the port is one of ours.
    bool connect (uint32_t port, void* data);

    // Before a block: applies each port the host changed since the last block, so a change
    // made inside the plug-in (a program, A/B, a preset) is never overwritten by a port the
    // host merely left as it was. The first block applies every port.
    void applyHostChanges();

    // After the host restored the plug-in's state, that state is the newest word: a port
    // counts as changed only once the host moves it after the restore. (A port the host has
    // not connected yet takes the value it brings as seen.)
    void stateRestored();

private:
    struct Port
    {
        juce::AudioProcessorParameter* parameter = nullptr;
        const float* buffer = nullptr;
        float lastSeen = 0.0f;
        bool seen = false;
        bool adoptNext = false;
    };

    std::vector<Port> ports;
    const uint32_t first;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lv2ControlPorts)
};
