#pragma once

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>

#include <juce_core/juce_core.h>

// How often the threads of this process woke, from the context switches the kernel counts
// (/proc/self/task): a thread that sleeps until there is work switches next to never.

inline std::string readProcFile (const std::string& path)
{
    std::ifstream file (path);
    return { std::istreambuf_iterator<char> (file), std::istreambuf_iterator<char>() };
}

// Voluntary and forced switches of one thread of this process, by its id.
inline long contextSwitches (const std::string& thread)
{
    juce::StringArray lines;
    lines.addLines (juce::String (readProcFile ("/proc/self/task/" + thread + "/status")));
    long total = 0;
    for (const auto& line : lines)
        if (line.contains ("ctxt_switches:"))
            total += line.fromFirstOccurrenceOf (":", false, false).trim().getLargeIntValue();
    return total;
}

// How many times the process's other threads switched while the calling one slept.
inline long otherThreadsSwitchesDuring (std::chrono::milliseconds period)
{
    const auto self = std::to_string (gettid());
    const auto sample = [&self] {
        std::map<std::string, long> switches;
        for (const auto& task : juce::File ("/proc/self/task").findChildFiles (juce::File::findDirectories, false))
            if (const auto thread = task.getFileName().toStdString(); thread != self)
                switches[thread] = contextSwitches (thread);
        return switches;
    };

    const auto before = sample();
    std::this_thread::sleep_for (period);
    const auto after = sample();

    long switches = 0;
    for (const auto& [thread, count] : before)
        if (after.count (thread) != 0)
            switches += after.at (thread) - count;
    return switches;
}
