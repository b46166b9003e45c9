#pragma once

#include <mutex>
#include <ostream>

#include <juce_core/juce_core.h>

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
