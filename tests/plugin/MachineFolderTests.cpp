#include <gtest/gtest.h>

#include <Tavori_core/Tavori_core.h>

// Where the factory presets and the manual are looked for on Linux: "tavori" in the shared
// data folders, in XDG_DATA_DIRS order, then the /opt folder of earlier installs.

namespace
{
juce::StringArray paths (const juce::Array<juce::File>& folders)
{
    juce::StringArray result;
    for (const auto& folder : folders)
        result.add (folder.getFullPathName());
    return result;
}
} // namespace

TEST (MachineFolders, DataFoldersAreTheAbsolutePathsOfTheSearchPathOrTheUsualOnes)
{
    const juce::StringArray usual { "/usr/local/share", "/usr/share" };
    const std::pair<const char*, juce::StringArray> cases[] = {
        { "", usual },
        { "/opt/share", { "/opt/share" } },
        { "/a:/b/", { "/a", "/b" } },
        // Relative, empty and repeated entries are left out, as the XDG rules say.
        { "share:/a::/a:./b", { "/a" } },
        { "relative:", usual },
    };
    for (const auto& [searchPath, expected] : cases)
        EXPECT_EQ (paths (Tavori::Directory::dataFolders (searchPath)), expected) << searchPath;
}

TEST (MachineFolders, EachEntryComesFromTheFirstRootThatHasIt)
{
    const juce::TemporaryFile scratch;
    const auto base = scratch.getFile();
    const juce::Array<juce::File> roots { base.getChildFile ("local"), base.getChildFile ("share"), base.getChildFile ("opt") };
    ASSERT_TRUE (roots[1].getChildFile ("Default Presets").createDirectory());
    ASSERT_TRUE (roots[2].getChildFile ("Default Presets").createDirectory());
    ASSERT_TRUE (roots[2].getChildFile ("User Manuals").createDirectory());
    // A file of that name is not the folder.
    ASSERT_TRUE (roots[0].getChildFile ("User Manuals").create());

    EXPECT_EQ (Tavori::Directory::firstFolder (roots, "Default Presets"), roots[1].getChildFile ("Default Presets"));
    EXPECT_EQ (Tavori::Directory::firstFolder (roots, "User Manuals"), roots[2].getChildFile ("User Manuals"));
    EXPECT_EQ (Tavori::Directory::firstFolder (roots, "Settings"), roots[0].getChildFile ("Settings"));
    base.deleteRecursively();
}

// The test runs with XDG_DATA_DIRS naming two folders of the build tree, only the second of
// which holds the package's layout: the plug-in's folder table finds it there.
TEST (MachineFolders, ThePluginReadsTheLayoutThePackageInstalls)
{
    const juce::File packaged (WHIRLANE_PACKAGED_DATA);
    EXPECT_EQ (Tavori::Directory::defaultPresets, packaged.getChildFile ("tavori/Default Presets"));
    EXPECT_EQ (Tavori::Directory::userManual, packaged.getChildFile ("tavori/User Manuals"));
}
