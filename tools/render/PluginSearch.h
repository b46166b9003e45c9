#pragma once

#include <juce_core/juce_core.h>

// Where the tool finds the plug-in when --plugin names none, in this order: beside the real
// program (<prefix>/lib/vst3 for <prefix>/bin), the user's and the system's VST3 folders,
// then the build tree, but only for the program that build tree made. The real program is
// the one running, not the name it was started by, so a link on PATH finds the same bundle.
class PluginSearch
{
public:
    PluginSearch (const juce::File& program, const juce::File& home, const juce::File& builtProgram, const juce::File& builtBundle);

    // The running program, with the home folder and the build of this tree.
    static PluginSearch forThisProgram();

    const juce::Array<juce::File>& places() const { return candidates; }
    // The first place that holds the bundle; a non-existent file when none does.
    juce::File found() const;

private:
    juce::Array<juce::File> candidates;
};
