/*
 * Drives the preset list against a scratch preset folder on disk. It checks how the list scans
 * files into the combo box menu, finds and selects entries, steps with its previous and next
 * buttons, marks edits and loads preset documents into the processor. Fixture tests write their
 * preset files first and only then build the list with makeList, since a fresh list is expected to
 * show the folder's contents at once; tests that change files afterwards call populateList again.
 * The fixture owns the processor and the list built on it, and TearDown removes the list before
 * deleting the folder tree.
 */
#include <gtest/gtest.h>

#include <Tavori_lumiker/Tavori_lumiker.h>

#include "plugin/PluginProcessor.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/PresetFolder.h"

namespace
{
// The list never touches its editor.
struct NoEditor
{
};

using PresetList = Tavori::List::Preset<LumikerWhirlaneAudioProcessor, NoEditor>;

using PresetFolder::root;

// The items of one menu level: sub-menus as "[name]", files by their text.
juce::StringArray levelOf (const juce::PopupMenu& menu)
{
    // Walks the menu in order; an item with a sub-menu is wrapped in brackets, so a folder and a
    // file with the same name stay apart.
    juce::StringArray entries;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        entries.add (item.subMenu != nullptr ? "[" + item.text + "]" : item.text);
    }
    return entries;
}

// Returns the first sub-menu whose item text equals name, or nullptr when none does; callers
// assert non-null before using it.
const juce::PopupMenu* subMenuOf (const juce::PopupMenu& menu, const juce::String& name)
{
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        if (it.getItem().subMenu != nullptr && it.getItem().text == name)
            return it.getItem().subMenu.get();
    return nullptr;
}

class PresetListTest : public testing::Test
{
protected:
    // An ASSERT here stops the test before its body when the scratch folder cannot be reset.
    void SetUp() override { ASSERT_TRUE (PresetFolder::reset()); }

    void TearDown() override
    {
        // The list goes before the folder is deleted, while the processor and files it was built
        // from still exist.
        list.reset();
        root().deleteRecursively();
    }

    juce::File writePreset (const juce::String& relativePath, float depth) { return PresetFolder::write (processor, relativePath, depth); }

    void setLivePath (const juce::String& path) { PresetFolder::setLivePath (processor, path); }
    juce::String livePath() { return PresetFolder::livePath (processor); }

    // Replaces any earlier list, so a loop can rebuild it after rewriting the folder; 277 by 30
    // matches the list's bounds inside the top bar in the layout test.
    PresetList& makeList()
    {
        list = std::make_unique<PresetList> (processor, editor);
        list->setBounds (0, 0, 277, 30);
        return *list;
    }

    float depthValue() const { return PresetFolder::depthValue (processor); }

    // Index 0 is previous and 1 is next; both helpers assume makeList has run.
    bool prevEnabled() const { return list->navigationButtons[0]->isEnabled(); }
    bool nextEnabled() const { return list->navigationButtons[1]->isEnabled(); }

    LumikerWhirlaneAudioProcessor processor;
    NoEditor editor;
    std::unique_ptr<PresetList> list;
};

TEST (PresetFileSorter, OrdersNamesNaturallyIgnoringCase)
{
    struct Case
    {
        const char* a;
        const char* b;
        int sign;
    };
    // Only the sign of the result matters. Case 1 checks that digits compare as numbers (9 before
    // 10), cases 2 and 3 that letter case is ignored both ways, and case 4 that names differing
    // only in case compare equal.
    const Case cases[] = {
        { "Preset 9.lwhlp", "Preset 10.lwhlp", -1 },
        { "a.lwhlp", "B.lwhlp", -1 },
        { "b.lwhlp", "A.lwhlp", 1 },
        { "Bass", "bass", 0 },
    };
    for (const auto& c : cases)
    {
        const int result =
            Tavori::List::FileSorter::compareElements (juce::File ("/x/" + juce::String (c.a)), juce::File ("/x/" + juce::String (c.b)));
        // Maps any int to -1, 0 or 1; for example -7 gives 0 - 1 = -1.
        EXPECT_EQ ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST_F (PresetListTest, ListsSubFoldersFirstThenFilesInNaturalOrder)
{
    // Names beginning with a dot, both a file and a folder, must not show up anywhere in the
    // listing.
    for (auto* name : { "b", "a", "Preset 10", "Preset 9", "Bass/x", ".hidden", ".Secret/y" })
        writePreset (juce::String (name) + ".lwhlp", 0.5f);
    // Wrong extensions stay out, including a preset name with a trailing .bak.
    root().getChildFile ("notes.txt").replaceWithText ("not a preset");
    root().getChildFile ("a.lwhlp.bak").replaceWithText ("not a preset");
    // An empty folder still gets its own, empty sub-menu.
    root().getChildFile ("Empty").createDirectory();

    auto& presets = makeList();

    const auto& menu = *presets.comboBox->getRootMenu();
    EXPECT_EQ (levelOf (menu), (juce::StringArray { "[Bass]", "[Empty]", "a", "b", "Preset 9", "Preset 10" }));
    ASSERT_NE (subMenuOf (menu, "Bass"), nullptr);
    EXPECT_EQ (levelOf (*subMenuOf (menu, "Bass")), juce::StringArray { "x" });
    ASSERT_NE (subMenuOf (menu, "Empty"), nullptr);
    EXPECT_TRUE (levelOf (*subMenuOf (menu, "Empty")).isEmpty());

    // Ids, item indexes and presetFiles all follow the same depth-first order.
    const char* expected[] = { "Bass/x", "a", "b", "Preset 9", "Preset 10" };
    // presetFiles holds only files, depth-first. Bass/x comes first because the Bass folder is
    // listed before the root files, so it takes index 0 and id 1.
    ASSERT_EQ (presets.presetFiles.size(), 5);
    ASSERT_EQ (presets.comboBox->getNumItems(), 5);
    for (int i = 0; i < 5; ++i)
    {
        const auto file = root().getChildFile (juce::String (expected[i]) + ".lwhlp");
        EXPECT_EQ (presets.presetFiles[i], file) << i;
        // Ids start at 1 because a combo box id of 0 means nothing is selected.
        EXPECT_EQ (presets.comboBox->getItemId (i), i + 1);
        EXPECT_EQ (presets.comboBox->getItemText (i), file.getFileNameWithoutExtension());
    }
}

TEST_F (PresetListTest, FindsPresetsByBareNameOrPathAndFallsBackToInit)
{
    writePreset ("a.lwhlp", 0.5f);
    writePreset ("Bass/a.lwhlp", 0.5f);
    writePreset ("Init.lwhlp", 0.5f);
    auto& presets = makeList();

    // Sorted order is Bass/a, a, Init. A bare name matches the root-level a at index 1, and the
    // full path of Bass/a gives 0.
    EXPECT_EQ (presets.getIndexOf ("a.lwhlp"), 1);
    EXPECT_EQ (presets.getIndexOf (root().getChildFile ("Bass/a.lwhlp").getFullPathName()), 0);
    // An unknown name falls back to Init's index, 2 here.
    EXPECT_EQ (presets.getIndexOf ("missing.lwhlp"), 2);

    // Same name in two folders: the one the path names is shown.
    presets.setSelectedPreset ("a.lwhlp");
    EXPECT_EQ (presets.comboBox->getSelectedItemIndex(), 1);

    root().getChildFile ("Init.lwhlp").deleteFile();
    presets.populateList();
    // Once Init is gone there is no fallback, and the lookup reports -1.
    EXPECT_EQ (presets.getIndexOf ("missing.lwhlp"), -1);
}

TEST_F (PresetListTest, FolderLinksBackUpTheTreeEndTheListing)
{
    writePreset ("a.lwhlp", 0.5f);
    // Creates a link named Loop that points at the root itself, so every level of the scan sees a
    // and Loop again.
    ASSERT_TRUE (root().createSymbolicLink (root().getChildFile ("Loop"), true));

    // With a depth limit of 3, say, the files are a, Loop/a, Loop/Loop/a and Loop/Loop/Loop/a: the
    // root plus one per followed level.
    auto& presets = makeList();

    // One "a" per level the link is followed, and then it stops.
    EXPECT_EQ (presets.presetFiles.size(), Tavori::List::maxFolderDepth + 1);
}

TEST_F (PresetListTest, NavigationButtonsStopAtTheEnds)
{
    struct Case
    {
        const char* live;
        int files;
        bool prev, next;
    };
    // These cases also pin down the edge cases. With no selection in a non-empty list both buttons
    // stay enabled, a single selected item leaves next enabled, and an empty list enables only
    // previous.
    const Case cases[] = {
        { "p1.lwhlp", 3, false, true },     // first
        { "p2.lwhlp", 3, true, true },      // middle
        { "p3.lwhlp", 3, true, false },     // last
        { "missing.lwhlp", 3, true, true }, // no selection
        { "p1.lwhlp", 1, false, true },     // single item
        { "missing.lwhlp", 0, true, false } // empty list
    };
    for (const auto& c : cases)
    {
        // Each case starts from an empty folder; makeList below replaces the previous case's list.
        PresetFolder::reset();
        for (int i = 1; i <= c.files; ++i)
            writePreset ("p" + juce::String (i) + ".lwhlp", 0.5f);
        // The live path is set before the list is built, so the new list selects it on
        // construction.
        setLivePath (c.live);

        makeList();
        EXPECT_EQ (prevEnabled(), c.prev) << c.live << " of " << c.files;
        EXPECT_EQ (nextEnabled(), c.next) << c.live << " of " << c.files;
    }
}

TEST_F (PresetListTest, NextAndPrevLoadTheNeighbours)
{
    writePreset ("p1.lwhlp", 0.1f);
    writePreset ("p2.lwhlp", 0.2f);
    writePreset ("p3.lwhlp", 0.3f);
    setLivePath ("p1.lwhlp");
    auto& presets = makeList();

    // The checks run only after pending messages are handled, so whatever the click sets off has
    // finished.
    presets.navigationButtons[1]->triggerClick();
    pumpMessages (100);
    EXPECT_EQ (presets.comboBox->getText(), "p2");
    // After loading, the live path holds the full path rather than a bare name.
    EXPECT_EQ (livePath(), root().getChildFile ("p2.lwhlp").getFullPathName());
    EXPECT_NEAR (depthValue(), 0.2f, 1e-5);
    EXPECT_TRUE (prevEnabled());

    presets.navigationButtons[1]->triggerClick();
    pumpMessages (100);
    EXPECT_EQ (presets.comboBox->getText(), "p3");
    // p3 is the last file, so next turns off.
    EXPECT_FALSE (nextEnabled());

    presets.navigationButtons[0]->triggerClick();
    pumpMessages (100);
    EXPECT_EQ (presets.comboBox->getText(), "p2");
    EXPECT_TRUE (nextEnabled());
}

// With no files, previous is still enabled, but clicking it must select nothing, keep the missing
// live path and leave depth unchanged.
TEST_F (PresetListTest, PrevInAnEmptyListLoadsNothing)
{
    setLivePath ("missing.lwhlp");
    auto& presets = makeList();
    const float before = depthValue();

    presets.navigationButtons[0]->triggerClick();
    pumpMessages (100);

    EXPECT_EQ (presets.comboBox->getSelectedItemIndex(), -1);
    EXPECT_EQ (livePath(), "missing.lwhlp");
    EXPECT_EQ (depthValue(), before);
}

TEST_F (PresetListTest, ModifiedPresetIsMarkedUntilTheValueReturns)
{
    writePreset ("a.lwhlp", 0.25f);
    setLivePath ("a.lwhlp");
    auto& presets = makeList();
    EXPECT_EQ (presets.comboBox->getText(), "a");

    struct Case
    {
        float depth;
        const char* shown;
    };
    // Each case starts from the state the previous one left, so the star must both appear and
    // disappear.
    const Case cases[] = {
        { 0.5f, "a*" },
        { 0.25f + 4.0e-6f, "a" }, // within 1e-5 of the stored 0.25000
        { 0.25f + 2.0e-5f, "a*" },
        { 0.25f, "a" },
    };
    for (const auto& c : cases)
    {
        processor.depth->setValueNotifyingHost (c.depth);
        // The mark is refreshed by calling comparePreset by hand rather than through any timer.
        presets.comparePreset();
        EXPECT_EQ (presets.comboBox->getText(), c.shown) << c.depth;
        // The star goes into the item text as well as the shown text, and the selection stays on
        // item 0.
        EXPECT_EQ (presets.comboBox->getItemText (0), c.shown) << c.depth;
        EXPECT_EQ (presets.comboBox->getSelectedItemIndex(), 0) << c.depth;
    }
}

TEST_F (PresetListTest, ChoosingTheSelectedEntryAgainDoesNotReload)
{
    writePreset ("a.lwhlp", 0.25f);
    writePreset ("b.lwhlp", 0.75f);
    setLivePath ("a.lwhlp");
    auto& presets = makeList();

    // With depth edited to 0.5 and the mark set, picking id 1 (the already selected a) must not
    // reload a, or depth would fall back to 0.25.
    processor.depth->setValueNotifyingHost (0.5f);
    presets.comparePreset();
    presets.comboBox->setSelectedId (1, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (depthValue(), 0.5f);

    // A different id does load: b's 0.75 replaces the edit and b becomes live.
    presets.comboBox->setSelectedId (2, juce::sendNotificationSync);
    EXPECT_NEAR (depthValue(), 0.75f, 1e-5);
    EXPECT_EQ (livePath(), root().getChildFile ("b.lwhlp").getFullPathName());
}

// Newer presets still apply and say so; a preset of another product changes nothing.
TEST_F (PresetListTest, LoadsNewerPresetsWithAMessageAndIgnoresForeignOnes)
{
    const auto newer = writePreset ("newer.lwhlp", 0.125f);
    // Raises the stored preset version, so the file claims to be newer than what this code writes.
    newer.replaceWithText (newer.loadFileAsString().replace ("presetVersion=\"1.0\"", "presetVersion=\"2.0\""));
    const auto foreign = writePreset ("foreign.lwhlp", 0.875f);
    // Swaps the product id in the file, so the document belongs to another product.
    foreign.replaceWithText (foreign.loadFileAsString().replace ("example.tavori.LumikerWhirlane", "example.other.Product"));
    processor.depth->setValueNotifyingHost (0.5f);
    setLivePath ("missing.lwhlp");
    auto& presets = makeList();

    // loadPreset takes an index into presetFiles; the foreign file must neither change depth nor
    // open any modal window.
    presets.loadPreset (presets.presetFiles.indexOf (foreign));
    EXPECT_FLOAT_EQ (depthValue(), 0.5f);
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);

    presets.loadPreset (presets.presetFiles.indexOf (newer));
    EXPECT_NEAR (depthValue(), 0.125f, 1e-5);
    // The newer-version alert exists only after messages are pumped, and it is named after the
    // file.
    pumpMessages (100);
    auto* alert = dynamic_cast<juce::AlertWindow*> (juce::ModalComponentManager::getInstance()->getModalComponent (0));
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getName(), "newer.lwhlp");
    // The alert is closed and messages are pumped again, so it does not stay modal into later
    // tests.
    alert->exitModalState (0);
    pumpMessages (50);
}
} // namespace
