/*
 * Resolves a preset name to a file by searching an ordered list of folders, and lists every preset
 * that a name can reach. The list is fixed at construction. Both find and all walk it front to
 * back, so a file in an earlier folder wins over a file of the same name in a later one.
 */
#include "tools/render/PresetFolders.h"

#include <Tavori_core/Tavori_core.h>

namespace
{
const juce::String extension = juce::String (".") + Tavori::Lumiker::Whirlane::extension;
}

PresetFolders::PresetFolders (juce::Array<juce::File> searchOrder) : folders (std::move (searchOrder))
{
}

PresetFolders PresetFolders::forThisMachine()
{
    const auto factory = Tavori::Directory::factoryPresets();
    return PresetFolders ({ Tavori::Directory::presets (false), Tavori::Directory::thisVersionsFactoryPresets (factory),
                            Tavori::Directory::everyVersionsFactoryPresets (factory) });
}

juce::File PresetFolders::find (const juce::String& name) const
{
    // A name that already ends in the preset extension, in any letter case, is used as it is; any
    // other name gets the extension appended.
    const auto fileName = name.endsWithIgnoreCase (extension) ? name : name + extension;
    for (const auto& folder : folders)
        if (const auto file = folder.getChildFile (fileName); file.existsAsFile())
            return file;
    return {};
}

juce::Array<juce::File> PresetFolders::all() const
{
    juce::Array<juce::File> presets;
    juce::StringArray names;
    for (const auto& folder : folders)
    {
        auto inFolder = folder.findChildFiles (juce::File::findFiles, false, "*" + extension);
        inFolder.sort();
        for (const auto& file : inFolder)
            if (! names.contains (file.getFileName()))
            {
                // The comparison is case-sensitive, so only an exact file name taken by an earlier
                // folder is skipped. Sorting each folder first makes the kept order alphabetical
                // within that folder.
                names.add (file.getFileName());
                presets.add (file);
            }
    }
    return presets;
}
