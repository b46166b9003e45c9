#pragma once

#include <juce_core/juce_core.h>

// Where a sheet goes: the path in the named environment variable, or else a file of the given
// name in the current folder.
inline juce::File previewFile (const char* variable, const char* fallbackName)
{
    const auto path = juce::SystemStats::getEnvironmentVariable (variable, {});
    return path.isNotEmpty() ? juce::File (path) : juce::File::getCurrentWorkingDirectory().getChildFile (fallbackName);
}
