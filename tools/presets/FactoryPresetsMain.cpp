/*
 * Command-line tool that writes every factory preset into one folder and then lists each preset's
 * name and description. It exits with 2 for bad usage and 1 when the write fails.
 */
#include <iostream>

#include <juce_events/juce_events.h>

#include "plugin/FactoryPresets.h"

// Regenerates the factory preset files: whirlane-factory-presets OUTPUT_FOLDER
int main (int argc, char* argv[])
{
    // An argument starting with a dash is taken as an option rather than a folder, and is refused.
    if (argc != 2 || juce::String (argv[1]).startsWith ("-"))
    {
        std::cerr << "usage: whirlane-factory-presets OUTPUT_FOLDER\n";
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    if (! FactoryPresets::writeAll (folder))
    {
        std::cerr << "whirlane-factory-presets: cannot write into " << folder.getFullPathName() << "\n";
        return 1;
    }

    for (const auto& preset : FactoryPresets::all())
        std::cout << preset.name << ": " << preset.description << "\n";
    return 0;
}
