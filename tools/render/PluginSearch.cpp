/*
 * Builds the ordered list of VST3 bundle locations once, at construction, and found returns the
 * first one that exists as a directory. forThisProgram supplies the running program, the home
 * folder and the build-time paths.
 */
#include "tools/render/PluginSearch.h"

PluginSearch::PluginSearch (const juce::File& program, const juce::File& home, const juce::File& builtProgram,
                            const juce::File& builtBundle)
{
    const auto bundleName = builtBundle.getFileName();
    const auto folder = program.getParentDirectory();
    // Only an installed layout such as prefix/bin gets the prefix/lib/vst3 candidate.
    if (folder.getFileName() == "bin")
        candidates.add (folder.getSiblingFile ("lib").getChildFile ("vst3").getChildFile (bundleName));

    // Skipping places already listed avoids repeats, for example when the program lives in
    // /usr/bin.
    for (const auto& vst3Folder : { home.getChildFile (".vst3"), juce::File ("/usr/local/lib/vst3"), juce::File ("/usr/lib/vst3") })
        candidates.addIfNotAlreadyThere (vst3Folder.getChildFile (bundleName));

    if (program == builtProgram)
        candidates.addIfNotAlreadyThere (builtBundle);
}

PluginSearch PluginSearch::forThisProgram()
{
    // /proc/self/exe is the program itself, whatever name or link started it.
    const auto program = juce::File ("/proc/self/exe").getLinkedTarget();
    const juce::File built (juce::String::fromUTF8 (WHIRLANE_BUILT_TOOL));
    return { program, juce::File::getSpecialLocation (juce::File::userHomeDirectory), built,
             juce::File (juce::String::fromUTF8 (WHIRLANE_DEFAULT_PLUGIN)) };
}

juce::File PluginSearch::found() const
{
    for (const auto& candidate : candidates)
        if (candidate.isDirectory())
            return candidate;
    return {};
}
