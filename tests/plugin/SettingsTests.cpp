/*
 * Checks where Tavori::Directory puts its folders and how PluginSettings reads, writes and copies.
 * Reading the settings document must keep defaults for anything missing and clamp absurd values.
 * restoreDefaultPreset copies factory presets into the user's preset folder. Each test builds a
 * scratch tree with Folders and passes its factory, target and settings paths explicitly. The copy
 * tests pin an order of events: a completed copy from the versioned factory subfolder sets
 * v100Copied and writes it to the settings file at once, a failed copy leaves it false, and forced
 * or fallback copies only add files the user lacks.
 */
#include <gtest/gtest.h>
#include <Tavori_core/Tavori_core.h>

#include "plugin/PluginSettings.h"

namespace
{
// A scratch folder with a factory tree and an (absent) product preset folder.
struct Folders
{
    // The root is a unique temporary path made into a directory; the destructor removes it with
    // everything beneath it.
    Folders() { root.getFile().createDirectory(); }
    ~Folders() { root.getFile().deleteRecursively(); }

    // Factory presets sit below this path in a version-named subfolder such as Ver.1.0.0, or in a
    // fallback folder named All.
    juce::File factory() const { return root.getFile().getChildFile ("Default Presets/LumikerWhirlane"); }
    juce::File target() const { return root.getFile().getChildFile ("Presets/LumikerWhirlane"); }
    juce::File settings() const { return root.getFile().getChildFile ("Settings/LumikerWhirlane.setting"); }

    // File::create makes missing parent folders, so a name such as Pads/Warm.lwhlp builds a
    // subfolder. Each file holds only an empty tavoriPatch root.
    void addFactoryPreset (const juce::String& folder, const juce::String& name) const
    {
        auto file = factory().getChildFile (folder).getChildFile (name);
        file.create();
        file.replaceWithText ("<tavoriPatch/>");
    }

    juce::TemporaryFile root;
};
} // namespace

TEST (Settings, FoldersLiveUnderTheUsersMusicFolder)
{
    const auto home = juce::File ("~");
    // The user tree sits in the platform music folder, and the presets, default preset and
    // settings paths below hang off it.
    EXPECT_EQ (Tavori::Directory::user, juce::File::getSpecialLocation (juce::File::userMusicDirectory).getChildFile ("Tavori"));
    EXPECT_TRUE (Tavori::Directory::user.isAChildOf (home));
    EXPECT_EQ (Tavori::Directory::presets (false), Tavori::Directory::user.getChildFile ("Presets/LumikerWhirlane"));
    EXPECT_EQ (Tavori::Directory::defaultPreset ("lwhlp", false).getFileName(), "Init.lwhlp");
    EXPECT_EQ (PluginSettings::settingsFile(), Tavori::Directory::user.getChildFile ("Settings/LumikerWhirlane.setting"));
    EXPECT_EQ (Tavori::Directory::factoryPresets(), Tavori::Directory::defaultPresets.getChildFile ("LumikerWhirlane"));
    EXPECT_EQ (Tavori::Directory::userManual.getFileName(), "User Manuals");
}

TEST (Settings, ReadsWhatIsThereAndDefaultsTheRest)
{
    struct Case
    {
        const char* what;
        const char* text;
        int width, height;
        bool copied;
    };
    // Each case gives the file content and the width, height and copy mark expected after reading.
    // The defaults are 530 by 650 with the mark false. Absurd sizes are clamped, not defaulted:
    // -40 becomes 375 and 99999999999 becomes 1300. The too-deep case has 34 unclosed levels and
    // is refused as a whole.
    const Case cases[] = {
        { "missing file", nullptr, 530, 650, false },
        { "complete", "<x><PluginProperties defaultWidth=\"795\" defaultHeight=\"975\"/><PresetProperties v100Copied=\"true\"/></x>", 795,
          975, true },
        { "no height", "<tavoriPluginProperty><PluginProperties defaultWidth=\"600\"/></tavoriPluginProperty>", 600, 650, false },
        { "not xml", "\x01\x02 garbage <<<", 530, 650, false },
        { "absurd sizes", "<x><PluginProperties defaultWidth=\"-40\" defaultHeight=\"99999999999\"/></x>", 375, 1300, false },
        { "nested too deep", "<a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a><a>", 530,
          650, false },
    };
    for (const auto& c : cases)
    {
        // A fresh scratch tree for each case, so no settings file carries over from an earlier
        // case.
        Folders folders;
        if (c.text != nullptr)
        {
            folders.settings().create();
            folders.settings().replaceWithText (c.text);
        }
        PluginSettings settings;
        // The mark starts true, so a false expectation shows that read resets it even when the
        // file is missing or cannot be read.
        settings.v100Copied = true;
        settings.read (folders.settings());
        EXPECT_EQ (settings.defaultWidth, c.width) << c.what;
        EXPECT_EQ (settings.defaultHeight, c.height) << c.what;
        EXPECT_EQ (settings.v100Copied, c.copied) << c.what;
    }
}

TEST (Settings, WritesTheSettingsDocument)
{
    Folders folders;
    PluginSettings settings;
    settings.defaultWidth = 795;
    settings.defaultHeight = 975;
    settings.v100Copied = true;
    ASSERT_TRUE (settings.write (folders.settings()));

    const auto text = folders.settings().loadFileAsString();
    // The document must start with a declaration that names UTF-8.
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    const auto document = juce::parseXML (text);
    ASSERT_NE (document, nullptr);
    EXPECT_TRUE (document->hasTagName ("tavoriPluginProperty"));
    // Width must be the first attribute and height the second; they are checked by index because
    // they are read by position.
    EXPECT_EQ (document->getChildByName ("PluginProperties")->getAttributeValue (0), "795");
    EXPECT_EQ (document->getChildByName ("PluginProperties")->getAttributeValue (1), "975");
    EXPECT_EQ (document->getChildByName ("PresetProperties")->getStringAttribute ("v100Copied"), "true");

    PluginSettings reread;
    reread.read (folders.settings());
    EXPECT_EQ (reread.defaultWidth, 795);
    EXPECT_TRUE (reread.v100Copied);
}

TEST (Settings, FactoryPresetsAreCopiedOncePerVersion)
{
    Folders folders;
    folders.addFactoryPreset ("Ver.1.0.0", "Black Hole.lwhlp");
    folders.addFactoryPreset ("Ver.1.0.0", "Pads/Warm.lwhlp");

    PluginSettings settings;
    // Unforced with no mark yet: the Ver.1.0.0 tree, subfolders included, lands directly in target
    // and the mark is set.
    settings.restoreDefaultPreset (false, folders.factory(), folders.target(), folders.settings());
    EXPECT_TRUE (settings.v100Copied);
    EXPECT_TRUE (folders.target().getChildFile ("Black Hole.lwhlp").existsAsFile());
    EXPECT_TRUE (folders.target().getChildFile ("Pads/Warm.lwhlp").existsAsFile());

    // The user emptied the folder: the next opening leaves it so.
    folders.target().deleteRecursively();
    // The mark is now set, so an unforced call copies nothing and does not even recreate the
    // folder.
    settings.restoreDefaultPreset (false, folders.factory(), folders.target(), folders.settings());
    EXPECT_FALSE (folders.target().exists());

    // Forcing ignores the mark and copies again.
    settings.restoreDefaultPreset (true, folders.factory(), folders.target(), folders.settings());
    EXPECT_TRUE (folders.target().getChildFile ("Black Hole.lwhlp").existsAsFile());
}

// The mark is on disk as soon as the copy is done: a host that crashes before the window
// closes, or a second window opened meanwhile, finds it and copies nothing.
TEST (Settings, TheCopyMarkIsWrittenRightAfterTheCopy)
{
    Folders folders;
    folders.addFactoryPreset ("Ver.1.0.0", "Black Hole.lwhlp");

    PluginSettings first;
    first.read (folders.settings());
    // Only restoreDefaultPreset runs here, with no write call, so any mark the second object finds
    // on disk was written by the copy itself.
    first.restoreDefaultPreset (false, folders.factory(), folders.target(), folders.settings());

    folders.target().getChildFile ("Black Hole.lwhlp").deleteFile();
    PluginSettings second;
    second.read (folders.settings());
    EXPECT_TRUE (second.v100Copied);
    // Had the mark not reached the disk, this call would bring back the deleted preset.
    second.restoreDefaultPreset (false, folders.factory(), folders.target(), folders.settings());
    EXPECT_FALSE (folders.target().getChildFile ("Black Hole.lwhlp").exists());

    // Without a completed copy nothing is marked.
    Folders empty;
    PluginSettings none;
    // The factory tree is absent, so nothing is copied and no settings file may be created.
    none.restoreDefaultPreset (false, empty.factory(), empty.target(), empty.settings());
    EXPECT_FALSE (empty.settings().exists());
}

// A copy that fails (here the preset folder cannot be made: a file has its parent's name)
// leaves the mark false, in memory and on disk, so a later window tries again.
TEST (Settings, AFailedCopyIsTriedAgainLater)
{
    Folders folders;
    folders.addFactoryPreset ("Ver.1.0.0", "Black Hole.lwhlp");
    // A file at the parent path of target means target cannot be created as a folder.
    const auto blocker = folders.target().getParentDirectory();
    ASSERT_TRUE (blocker.replaceWithText ("not a folder"));

    PluginSettings first;
    first.restoreDefaultPreset (false, folders.factory(), folders.target(), folders.settings());
    EXPECT_FALSE (first.v100Copied);
    // The write stores the false mark; otherwise the later read would find no file and default to
    // false anyway, proving nothing.
    first.write (folders.settings()); // as the window does when it closes

    // With the blocker gone, the later object reads false from disk and its unforced call copies.
    ASSERT_TRUE (blocker.deleteFile());
    PluginSettings later;
    later.read (folders.settings());
    EXPECT_FALSE (later.v100Copied);
    later.restoreDefaultPreset (false, folders.factory(), folders.target(), folders.settings());
    EXPECT_TRUE (later.v100Copied);
    EXPECT_TRUE (folders.target().getChildFile ("Black Hole.lwhlp").existsAsFile());
}

// However the copy comes to run again (a lost mark, forced, the fallback folder), a preset
// the user already has keeps the user's content; only missing files are added.
TEST (Settings, TheCopyNeverReplacesTheUsersFiles)
{
    struct Case
    {
        const char* source;
        bool force;
    };
    // Three routes: a first copy with no mark, a forced copy, and a forced copy from the All
    // fallback folder.
    for (const auto& c : { Case { "Ver.1.0.0", false }, Case { "Ver.1.0.0", true }, Case { "All", true } })
    {
        SCOPED_TRACE (juce::String (c.source) + (c.force ? ", forced" : ""));
        Folders folders;
        folders.addFactoryPreset (c.source, "Black Hole.lwhlp");
        folders.addFactoryPreset (c.source, "Pads/Warm.lwhlp");
        // This file exists before any copy runs, with content unlike any factory file.
        const auto edited = folders.target().getChildFile ("Black Hole.lwhlp");
        edited.create();
        edited.replaceWithText ("the user's own");

        PluginSettings settings;
        settings.restoreDefaultPreset (c.force, folders.factory(), folders.target(), folders.settings());

        EXPECT_EQ (edited.loadFileAsString(), "the user's own");
        EXPECT_TRUE (folders.target().getChildFile ("Pads/Warm.lwhlp").existsAsFile());
    }
}

// The All folder is used only when target is missing, and such a copy never sets the mark; target
// ends up a directory either way.
TEST (Settings, TheFallbackFolderFillsOnlyAMissingPresetFolder)
{
    for (bool targetExists : { false, true })
    {
        Folders folders;
        folders.addFactoryPreset ("All", "Init.lwhlp");
        if (targetExists)
            PluginSettings::createPresetFolder (folders.target());

        PluginSettings settings;
        settings.restoreDefaultPreset (false, folders.factory(), folders.target(), folders.settings());
        EXPECT_FALSE (settings.v100Copied);
        EXPECT_EQ (folders.target().getChildFile ("Init.lwhlp").existsAsFile(), ! targetExists);
        EXPECT_TRUE (folders.target().isDirectory());
    }

    // With no factory tree at all, nothing is created and the mark stays false.
    Folders nothing;
    PluginSettings settings;
    settings.restoreDefaultPreset (false, nothing.factory(), nothing.target(), nothing.settings());
    EXPECT_FALSE (settings.v100Copied);
    EXPECT_FALSE (nothing.target().exists());
}
