/*
 * Builds the plug-in's folder paths once, during static initialisation. The user root comes from
 * the music folder, and each machine-wide entry comes from firstFolder over a per-platform list of
 * roots. The preset helpers only join names below these paths. Nothing is created on disk, so a
 * returned path may name a folder that does not exist yet.
 */
namespace Tavori::Directory
{
namespace
{
// JUCE's machine-wide folder: /Library on macOS, /opt on Linux.
juce::File applicationSupport()
{
    return juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory)
        .getChildFile ("Application Support")
        .getChildFile (companyName);
}

#if JUCE_LINUX || JUCE_BSD
// Packages install into the shared data folders; earlier installs used /opt, which is
// still read where it is the only one that has the folder.
juce::Array<juce::File> machineWideRoots()
{
    // Each shared data folder gets the lower-cased company name, and the older machine-wide root
    // is added last, so it wins only when no shared folder holds the entry; the list is never
    // empty, which firstFolder relies on.
    juce::Array<juce::File> roots;
    for (const auto& folder : dataFolders (juce::SystemStats::getEnvironmentVariable ("XDG_DATA_DIRS", {})))
        roots.add (folder.getChildFile (juce::String (companyName).toLowerCase()));
    roots.add (applicationSupport());
    return roots;
}
#else
juce::Array<juce::File> machineWideRoots()
{
    return { applicationSupport() };
}
#endif

juce::File machineWide (const juce::String& name)
{
    return firstFolder (machineWideRoots(), name);
}
} // namespace

juce::Array<juce::File> dataFolders (const juce::String& searchPath)
{
    juce::Array<juce::File> folders;
    // Relative entries are dropped and repeats are kept once: for example
    // "/usr/share::rel:/usr/share" yields just /usr/share.
    for (const auto& path : juce::StringArray::fromTokens (searchPath, ":", {}))
        if (juce::File::isAbsolutePath (path))
            folders.addIfNotAlreadyThere (juce::File (path));
    if (folders.isEmpty())
        folders = { juce::File ("/usr/local/share"), juce::File ("/usr/share") };
    return folders;
}

juce::File firstFolder (const juce::Array<juce::File>& roots, const juce::String& name)
{
    for (const auto& root : roots)
        if (root.getChildFile (name).isDirectory())
            return root.getChildFile (name);
    // When no root holds the folder yet, the path resolves under the first, preferred root.
    return roots.getFirst().getChildFile (name);
}

const juce::File user = juce::File::getSpecialLocation (juce::File::userMusicDirectory).getChildFile (companyName);
const juce::File common = machineWide ({});
const juce::File userManual = machineWide ("User Manuals");
const juce::File defaultPresets = machineWide ("Default Presets");
// settings and userPresets read user during static initialisation, so they must stay defined below
// it in this file.
const juce::File settings = user.getChildFile ("Settings");
const juce::File userPresets = user.getChildFile ("Presets");

juce::File presets (bool keepSpaces)
{
    const juce::String name (projectName);
    // With projectName as it stands there are no spaces, so both choices give "LumikerWhirlane".
    return userPresets.getChildFile (keepSpaces ? name : name.removeCharacters (" "));
}

juce::File defaultPreset (const juce::String& extension, bool keepSpaces)
{
    return presets (keepSpaces).getChildFile ("Init." + extension);
}

juce::File factoryPresets()
{
    return defaultPresets.getChildFile (projectName);
}

juce::File thisVersionsFactoryPresets (const juce::File& factory)
{
    return factory.getChildFile (juce::String ("Ver.") + versionString);
}

juce::File everyVersionsFactoryPresets (const juce::File& factory)
{
    return factory.getChildFile ("All");
}
} // namespace Tavori::Directory
