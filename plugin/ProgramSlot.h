#pragma once

#include <array>
#include <atomic>
#include <mutex>

#include <juce_core/juce_core.h>

#include "dsp/Whirlane.h"

// The preset file a channel came from. The editor writes it on the message thread while a
// host may save its state from a thread of its own, so every access takes a small lock; the
// audio thread never touches it.
class PresetPath
{
public:
    PresetPath() = default;
    PresetPath (const PresetPath&) = delete;

    PresetPath& operator= (const juce::String& newPath)
    {
        const std::lock_guard<std::mutex> guard (lock);
        path = newPath;
        return *this;
    }

    juce::String get() const
    {
        const std::lock_guard<std::mutex> guard (lock);
        return path;
    }

    operator juce::String() const { return get(); }

    friend bool operator== (const PresetPath& a, const juce::String& b) { return a.get() == b; }
    friend bool operator!= (const PresetPath& a, const juce::String& b) { return a.get() != b; }
    friend std::ostream& operator<< (std::ostream& out, const PresetPath& p) { return out << p.get(); }

private:
    mutable std::mutex lock;
    juce::String path;
};

// One of the 12 programs: two complete parameter sets (channels A and B) and the preset file
// each came from. Values are atomics because host automation writes them on the audio
// thread while the message thread reads them for state and presets.
struct ProgramSlot
{
    static constexpr int numChannels = 2;

    std::atomic<int> activeChannel { 0 };
    PresetPath presetPath[numChannels];
    std::array<std::atomic<float>, Whirlane::numParameters> values[numChannels] {};

    // The preset file of the live channel.
    PresetPath& livePresetPath() { return presetPath[activeChannel.load()]; }
    const PresetPath& livePresetPath() const { return presetPath[activeChannel.load()]; }
};
