/*
 * Tests the editor's top bar: its layout, the menu behind the hamburger button, saving and save-as
 * with their alerts, switching and copying between channels A and B, following the live channel,
 * window sizes, the default size, and launching the folder, manual and web site. Before each test
 * the fixture resets the preset folder and settings file and sets the live path to a.lwhlp. open
 * builds a fresh editor and swaps the menu's launchers for recorders into opened, so nothing is
 * actually launched. Alerts are modal and appear later, so tests poll with pumpUntil and press
 * buttons through answerAlert.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "plugin/PluginEditor.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/PresetFolder.h"

namespace
{
using PresetFolder::root;

// Returns the first modal component when it is an alert window, otherwise nullptr.
juce::AlertWindow* modalAlert()
{
    return dynamic_cast<juce::AlertWindow*> (juce::ModalComponentManager::getInstance()->getModalComponent (0));
}

// Runs up to 100 rounds of pumpMessages (10), stopping as soon as done holds, and returns the
// final check.
template <typename Condition>
bool pumpUntil (Condition done)
{
    for (int round = 0; round < 100 && ! done(); ++round)
        pumpMessages (10);
    return done();
}

// Presses the alert's button with this text, as the user would.
void answerAlert (const juce::String& buttonText)
{
    // A failed ASSERT here returns from this helper only, not from the calling test. Every text
    // button with the given text is clicked, then the alert must go away.
    ASSERT_TRUE (pumpUntil ([] { return modalAlert() != nullptr; }));
    for (auto* child : modalAlert()->getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*> (child); button != nullptr && button->getButtonText() == buttonText)
            button->triggerClick();
    ASSERT_TRUE (pumpUntil ([] { return modalAlert() == nullptr; }));
}

// Returns -1 when the file does not parse or has no depth entry.
float storedDepth (const juce::File& preset)
{
    const auto document = juce::parseXML (preset);
    if (document == nullptr)
        return -1.0f;
    for (auto* value : document->getChildByName ("Properties")->getChildIterator())
        if (value->getStringAttribute ("property") == "depth")
            return value->getAllSubText().getFloatValue();
    return -1.0f;
}

// Every value the host was told about, by parameter index.
struct HostRecorder : juce::AudioProcessorListener
{
    // Keeps every value per index in arrival order, so back() is the latest value and told.size()
    // counts distinct indexes.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override { told[index].push_back (value); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    std::map<int, std::vector<float>> told;
};

class TopBarTest : public testing::Test
{
protected:
    using Editor = LumikerWhirlaneAudioProcessorEditor;
    using Top = Tavori::Lumiker::Panel::Top<LumikerWhirlaneAudioProcessor, Editor>;

    void SetUp() override
    {
        ASSERT_TRUE (PresetFolder::reset());
        PluginSettings::settingsFile().deleteFile();
        PresetFolder::setLivePath (processor, "a.lwhlp");
    }

    void TearDown() override
    {
        editor.reset();
        pumpMessages (50); // windows dismissed with the editor are deleted asynchronously
        root().deleteRecursively();
        manualFolder().deleteRecursively();
    }

    // The editor is opened after the files it should list are written.
    Top& open()
    {
        editor.reset();
        editor = std::make_unique<Editor> (processor);
        auto& menu = *editor->topPanel->presetMenu;
        // Launches are recorded into opened instead of being performed.
        menu.openFile = [this] (const juce::File& file) { opened.add (file.getFullPathName()); };
        menu.openUrl = [this] (const juce::URL& url) { opened.add (url.toString (false)); };
        // The manual path points into the scratch Manuals folder, which does not exist until a
        // test creates it.
        menu.manualFile = manualFolder().getChildFile ("LumikerWhirlane Manual.pdf");
        return *editor->topPanel;
    }

    // A sibling of the preset root, so TearDown has to delete it separately.
    static juce::File manualFolder() { return root().getSiblingFile ("Manuals"); }

    juce::File writePreset (const juce::String& relativePath, float depth) { return PresetFolder::write (processor, relativePath, depth); }

    juce::ComboBox& combo() { return *editor->topPanel->presetList->comboBox; }
    juce::String livePath() { return PresetFolder::livePath (processor); }
    float depthValue() const { return PresetFolder::depthValue (processor); }

    LumikerWhirlaneAudioProcessor processor;
    std::unique_ptr<Editor> editor;
    juce::StringArray opened;
};

TEST_F (TopBarTest, LaysOutTheBarAtItsBaseSize)
{
    auto& top = open();
    auto& list = *top.presetList;
    const std::pair<juce::Component*, juce::Rectangle<int>> cases[] = {
        { top.logoButton.get(), { 0, 0, 30, 30 } },
        { top.presetMenu.get(), { 104, 4, 22, 22 } },
        { top.presetMenu->hamburgerButton.get(), { 0, 0, 22, 22 } },
        { top.presetList.get(), { 130, 0, 277, 30 } },
        { top.page.get(), { 403, 0, 127, 30 } },
        { top.gearButton.get(), { 500, 0, 30, 30 } },
        { list.comboBox.get(), { 0, 3, 277, 24 } },
        { list.navigationButtons[0], { 247, 3, 12, 24 } },
        { list.navigationButtons[1], { 259, 3, 12, 24 } },
    };
    EXPECT_EQ (top.getBounds(), juce::Rectangle<int> (0, 0, 530, 30));
    EXPECT_EQ (top.getComponentID(), "TOP");
    for (const auto& [component, bounds] : cases)
    {
        EXPECT_EQ (component->getBounds(), bounds) << component->getName();
        EXPECT_TRUE (component->isVisible());
    }
    // The arrows sit over the box and must get the clicks.
    auto* hit = list.getComponentAt (250, 10);
    // getComponentAt returns the deepest child, so either the button itself or something inside it
    // counts.
    EXPECT_TRUE (hit == list.navigationButtons[0] || list.navigationButtons[0]->isParentOf (hit));
}

TEST_F (TopBarTest, MenuOffersItsItemsInOrder)
{
    auto& menu = *open().presetMenu;
    const auto built = menu.createMenu();

    // Separators as "-", the sub-menu as "> title: items".
    juce::StringArray rows;
    for (juce::PopupMenu::MenuItemIterator it (built); it.next();)
    {
        const auto& item = it.getItem();
        if (item.isSeparator)
        {
            rows.add ("-");
            continue;
        }
        // No item may be disabled or ticked.
        EXPECT_TRUE (item.isEnabled && ! item.isTicked) << item.text;
        if (item.subMenu == nullptr)
        {
            rows.add (juce::String (item.itemID) + " " + item.text);
            continue;
        }
        juce::StringArray sizes;
        for (juce::PopupMenu::MenuItemIterator sub (*item.subMenu); sub.next();)
            sizes.add (sub.getItem().isSeparator ? "-" : juce::String (sub.getItem().itemID) + " " + sub.getItem().text);
        rows.add ("> " + item.text + ": " + sizes.joinIntoString (", "));
    }
    // Ids 4 to 8 sit in the size sub-menu; ids 1 to 3, 9 and 10 are on the top level.
    EXPECT_EQ (rows,
               (juce::StringArray { "1 Save Preset", "2 Save Preset As...", "-", "3 Go to Preset Folder...", "-", "9 User Manual", "-",
                                    "10 Visit Tavori", "-",
                                    "> User Interface Size: 4 Resize to Small, 5 Resize to Medium, 6 Resize to Large, "
                                    "7 Resize to X-Large, -, 8 Set current as default",
                                    "-" }));
}

TEST_F (TopBarTest, SavePresetOverwritesOnlyAfterYes)
{
    const auto preset = writePreset ("a.lwhlp", 0.25f);
    open();
    processor.depth->setValueNotifyingHost (0.5f);
    // updateUI refreshes the bar by hand, since no timer is waited for.
    editor->topPanel->updateUI();
    EXPECT_EQ (combo().getText(), "a*");

    // Id 1 is Save Preset; because a.lwhlp exists, it asks before overwriting.
    editor->topPanel->presetMenu->fileMenuResult (1);
    ASSERT_TRUE (pumpUntil ([] { return modalAlert() != nullptr; }));
    EXPECT_EQ (modalAlert()->getName(), "a is already exist.");
    // NO leaves the file storing 0.25.
    answerAlert ("NO");
    EXPECT_FLOAT_EQ (storedDepth (preset), 0.25f);

    editor->topPanel->presetMenu->fileMenuResult (1);
    answerAlert ("YES");
    // After YES the file stores 0.5, and the star goes once the bar refreshes.
    EXPECT_FLOAT_EQ (storedDepth (preset), 0.5f);
    editor->topPanel->updateUI();
    EXPECT_EQ (combo().getText(), "a");
}

// When the live file does not exist yet, saving writes it at once with no alert and the list shows
// it.
TEST_F (TopBarTest, SaveWithoutAFileWritesWithoutAsking)
{
    PresetFolder::setLivePath (processor, "New One.lwhlp");
    open().presetMenu->fileMenuResult (1);
    pumpMessages (50);
    EXPECT_EQ (modalAlert(), nullptr);
    EXPECT_TRUE (root().getChildFile ("New One.lwhlp").existsAsFile());
    EXPECT_EQ (combo().getText(), "New One");
}

TEST_F (TopBarTest, SaveAsWritesOnlyAWritableChosenFile)
{
    writePreset ("a.lwhlp", 0.25f);
    root().getChildFile ("New").createDirectory();
    root().getChildFile ("notes.txt").replaceWithText ("not a folder");
    const auto before = root().getChildFile ("a.lwhlp").getFullPathName();

    struct Case
    {
        const char* name;
        juce::File answer;
        juce::File written; // empty: nothing may be written
        const char* alert;
    };
    // A sub-folder is accepted, a missing extension is added, an empty file means the chooser was
    // cancelled, and a path under a plain file cannot be written and raises an alert.
    const Case cases[] = {
        { "into a new sub-folder", root().getChildFile ("New/b.lwhlp"), root().getChildFile ("New/b.lwhlp"), nullptr },
        { "extension added", root().getChildFile ("c"), root().getChildFile ("c.lwhlp"), nullptr },
        { "cancelled", juce::File(), juce::File(), nullptr },
        { "unwritable", root().getChildFile ("notes.txt/d.lwhlp"), juce::File(), "Lumiker Whirlane" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Each case restores the live path and reopens the editor, so earlier saves do not carry
        // over.
        PresetFolder::setLivePath (processor, before);
        auto& top = open();
        juce::File askedFolder;
        juce::String askedPattern;
        // The chooser is replaced so the test answers at once; it must be offered the preset root
        // and the extension pattern.
        top.presetMenu->chooseSaveFile = [&] (const juce::File& folder, const juce::String& pattern, auto done) {
            askedFolder = folder;
            askedPattern = pattern;
            done (c.answer);
        };

        top.presetMenu->fileMenuResult (2);
        EXPECT_EQ (askedFolder, root());
        EXPECT_EQ (askedPattern, "*.lwhlp");

        if (c.alert != nullptr)
        {
            ASSERT_TRUE (pumpUntil ([] { return modalAlert() != nullptr; }));
            EXPECT_EQ (modalAlert()->getName(), c.alert);
            answerAlert ("OK");
        }
        // For cancel and the unwritable path nothing changes: a stays live and shown.
        if (c.written == juce::File())
        {
            EXPECT_EQ (livePath(), before);
            EXPECT_EQ (combo().getText(), "a");
            continue;
        }
        EXPECT_TRUE (c.written.existsAsFile());
        EXPECT_EQ (livePath(), c.written.getFullPathName());
        auto& list = *top.presetList;
        EXPECT_EQ (combo().getSelectedItemIndex(), list.presetFiles.indexOf (c.written));
        EXPECT_EQ (combo().getText(), c.written.getFileNameWithoutExtension());
    }
    // The new folder is listed as a sub-menu holding the new preset.
    juce::StringArray subMenus;
    // Only New appears; notes.txt is in the root too, but it is a plain file.
    for (juce::PopupMenu::MenuItemIterator it (*combo().getRootMenu()); it.next();)
        if (it.getItem().subMenu != nullptr)
            subMenus.add (it.getItem().text);
    EXPECT_EQ (subMenus, juce::StringArray { "New" });
}

TEST_F (TopBarTest, ChannelSwitchPushesTheOtherChannelToTheHost)
{
    writePreset ("a.lwhlp", 0.25f);
    writePreset ("b.lwhlp", 0.75f);
    processor.depth->setValueNotifyingHost (0.25f); // channel A as a stores it
    auto& program = processor.activeProgram();
    // Channel B gets all 14 of A's values except slot 4, set to 0.75, b's stored depth, so a
    // switch should change only what the checks read as depth.
    for (int k = 0; k < 14; ++k)
        program.values[1][(size_t) k] = k == 4 ? 0.75f : program.values[0][(size_t) k].load();
    program.presetPath[1] = "b.lwhlp";
    auto& top = open();
    auto& page = *top.page;
    HostRecorder host;
    processor.addListener (&host);

    page.buttons[1]->triggerClick();
    pumpMessages (100);
    EXPECT_EQ (program.activeChannel.load(), 1);
    // A switch reports all 14 parameters to the host, not only the ones that differ.
    EXPECT_EQ (host.told.size(), 14u);
    EXPECT_FLOAT_EQ (host.told[4].back(), 0.75f);
    EXPECT_FLOAT_EQ (depthValue(), 0.75f);
    EXPECT_EQ (combo().getText(), "b");
    EXPECT_TRUE (page.copyButton->getToggleState()); // the arrow points from B to A
    EXPECT_TRUE (page.buttons[1]->getToggleState());
    EXPECT_FALSE (page.buttons[0]->getToggleState());

    host.told.clear();
    page.buttons[0]->triggerClick();
    pumpMessages (100);
    EXPECT_EQ (program.activeChannel.load(), 0);
    EXPECT_EQ (host.told.size(), 14u);
    EXPECT_FLOAT_EQ (depthValue(), 0.25f);
    EXPECT_EQ (combo().getText(), "a");
    EXPECT_FALSE (page.copyButton->getToggleState());
    processor.removeListener (&host);
}

TEST_F (TopBarTest, CopyThenSwitchShowsTheCopiedValuesUnderTheOtherPreset)
{
    writePreset ("a.lwhlp", 0.25f);
    writePreset ("b.lwhlp", 0.75f);
    auto& program = processor.activeProgram();
    program.presetPath[1] = "b.lwhlp";
    auto& top = open();
    processor.depth->setValueNotifyingHost (0.25f);

    // Copy writes channel A's values into B without switching channels.
    top.page->copyButton->triggerClick();
    pumpMessages (50);
    EXPECT_FLOAT_EQ (program.values[1][4].load(), 0.25f);
    EXPECT_EQ (program.activeChannel.load(), 0);

    top.page->buttons[1]->triggerClick();
    pumpMessages (100);
    EXPECT_FLOAT_EQ (depthValue(), 0.25f);
    // B then shows b with a star: the values are A's 0.25, which differ from b's stored 0.75.
    EXPECT_EQ (combo().getText(), "b*");
}

// Whatever makes channel B live behind the editor's back, the next tick lights "B", points
// the copy arrow from B and selects B's preset.
TEST_F (TopBarTest, LettersArrowAndPresetFollowTheLiveChannel)
{
    writePreset ("a.lwhlp", 0.25f);
    writePreset ("b.lwhlp", 0.75f);

    // The same program saved once with B live, as a host keeps it.
    juce::MemoryBlock state, programState;
    auto& program = processor.activeProgram();
    program.presetPath[1] = "b.lwhlp";
    // The state is saved with B live, and A is made live again so that restoring it is a real
    // change.
    program.activeChannel = 1;
    processor.getStateInformation (state);
    processor.getCurrentProgramStateInformation (programState);
    program.activeChannel = 0;
    // Program 1 is prepared with B live for the program change path.
    processor.programs[1].presetPath[1] = "b.lwhlp";
    processor.programs[1].activeChannel = 1;

    const std::pair<const char*, std::function<void()>> ways[] = {
        { "program change", [&] { processor.setCurrentProgram (1); } },
        { "restored state", [&] { processor.setStateInformation (state.getData(), (int) state.getSize()); } },
        { "loaded program preset",
          [&] { processor.setCurrentProgramStateInformation (programState.getData(), (int) programState.getSize()); } },
    };
    for (const auto& [name, makeBLive] : ways)
    {
        SCOPED_TRACE (name);
        // Each way starts from program 0 with A live and a fresh editor showing A.
        processor.setCurrentProgram (0);
        processor.activeProgram().activeChannel = 0;
        auto& top = open();
        top.updateUI();
        ASSERT_TRUE (top.page->buttons[0]->getToggleState());

        makeBLive();
        ASSERT_EQ (processor.activeProgram().activeChannel.load(), 1);
        HostRecorder host;
        processor.addListener (&host);
        // Only updateUI runs while the recorder is attached, so any report would come from showing
        // the channel.
        top.updateUI();
        processor.removeListener (&host);

        EXPECT_TRUE (top.page->buttons[1]->getToggleState());
        EXPECT_FALSE (top.page->buttons[0]->getToggleState());
        EXPECT_TRUE (top.page->copyButton->getToggleState()) << "the arrow points from B to A";
        EXPECT_TRUE (combo().getText().startsWith ("b"));
        EXPECT_TRUE (host.told.empty()) << "showing the channel switches nothing";
    }
}

TEST_F (TopBarTest, SizeMenuSetsTheFourSizes)
{
    struct Case
    {
        int id, width, height;
    };
    // uiScale is the width over the 530 base; for example 750 / 530 is about 1.415. Id 5 comes
    // last and returns to the base 530 by 650.
    const Case cases[] = { { 4, 375, 460 }, { 6, 750, 919 }, { 7, 1060, 1300 }, { 5, 530, 650 } };
    auto& menu = *open().presetMenu;
    for (const auto& c : cases)
    {
        menu.fileMenuResult (c.id);
        EXPECT_EQ (editor->getWidth(), c.width) << c.id;
        EXPECT_EQ (editor->getHeight(), c.height) << c.id;
        EXPECT_FLOAT_EQ (processor.uiScale, (float) c.width / 530.0f) << c.id;
    }
}

TEST_F (TopBarTest, SetCurrentAsDefaultWritesTheSettingsFile)
{
    auto& menu = *open().presetMenu;
    // Resize to Large and then store it as the default. The settings file read back holds 750 by
    // 919, and so does the editor's own copy.
    menu.fileMenuResult (6);
    menu.fileMenuResult (8);

    PluginSettings stored;
    stored.read();
    EXPECT_EQ (stored.defaultWidth, 750);
    EXPECT_EQ (stored.defaultHeight, 919);
    EXPECT_EQ (editor->settings.defaultWidth, 750);
}

TEST_F (TopBarTest, FolderManualAndWebSiteGoThroughTheLauncher)
{
    auto& menu = *open().presetMenu;

    // With no manual file present, asking for the manual shows an alert and opens nothing.
    menu.fileMenuResult (9);
    ASSERT_TRUE (pumpUntil ([] { return modalAlert() != nullptr; }));
    EXPECT_EQ (modalAlert()->getName(), "Lumiker Whirlane");
    answerAlert ("OK");
    EXPECT_TRUE (opened.isEmpty());

    manualFolder().createDirectory();
    menu.manualFile.replaceWithText ("%PDF-1.4");
    menu.fileMenuResult (9);
    menu.fileMenuResult (3);
    menu.fileMenuResult (10);
    menu.fileMenuResult (11);
    pumpMessages (50);
    EXPECT_EQ (modalAlert(), nullptr);
    // The recorder keeps call order: manual, preset folder, then the web address.
    EXPECT_EQ (opened, (juce::StringArray { menu.manualFile.getFullPathName(), root().getFullPathName(), "https://tavori.example" }));
}

TEST_F (TopBarTest, LogoOpensTheAboutBox)
{
    auto& top = open();
    top.logoButton->triggerClick();
    // The about box appears only after pumping and must be a dialog window.
    ASSERT_TRUE (pumpUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }));
    EXPECT_NE (dynamic_cast<juce::DialogWindow*> (juce::Component::getCurrentlyModalComponent()), nullptr);
}
} // namespace
