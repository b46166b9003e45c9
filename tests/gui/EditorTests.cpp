/*
 * Drives the plugin editor against a processor and a recording host supplied by EditorFixture. It
 * checks the layout at the base 530 x 650 size, the bubble texts, and that mouse, key and switch
 * input writes the touched parameter and nothing else. Parameter changes made outside the editor
 * reach its controls only when timerCallback runs, and that refresh must write nothing back. Size
 * is shared through processor.uiScale and a settings file that the editor writes when it is
 * destroyed, so tests that seed the file reset the editor first. The editor also installs its look
 * and feel as the default while it exists.
 */
#include <gtest/gtest.h>

#include "plugin/PluginEditor.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/EditorFixture.h"

namespace
{
// Host-side indices of the parameters these tests inspect, used as keys into host.changes,
// host.lastValue and host.events; numbers not listed are not used here.
enum ParameterIndex
{
    onBypassIndex = 0,
    rateIndex = 2,
    rateSyncIndex = 3,
    depthIndex = 4,
    mixIndex = 9,
    syncOnIndex = 13
};

class EditorTest : public EditorFixture
{
protected:
    // Destroys the current editor before building a new one on the same processor, so its
    // close-time work (writing the settings file, restoring the default look and feel) finishes
    // before the new editor reads settings and installs its own. Assigning straight over it would
    // run that teardown after the new constructor.
    void reopenEditor()
    {
        editor.reset();
        editor = std::make_unique<LumikerWhirlaneAudioProcessorEditor> (processor);
    }

    // The seven faders whose double-click default is 0.5. rateSyncKnob_ is left out because its
    // reset lands on division index 3 of 18, not the middle.
    std::vector<TavoriVerticalSlider*> freeFaders() const
    {
        return { editor->rateKnob_.get(),          editor->depthKnob_.get(), editor->distanceKnob_.get(), editor->intensityKnob_.get(),
                 editor->crossoverFreqKnob_.get(), editor->mixKnob_.get(),   editor->levelKnob_.get() };
    }
};
} // namespace

TEST_F (EditorTest, OpensAtBaseSizeWithControlsOnTheArtwork)
{
    EXPECT_EQ (editor->getWidth(), 530);
    EXPECT_EQ (editor->getHeight(), 650);
    // The artwork container stays at 1060 x 1300, twice the window, and is scaled down to fit it;
    // at 795 wide the transform becomes 795 / 1060 = 0.75.
    EXPECT_EQ (editor->effectContainer_->getBounds(), juce::Rectangle<int> (0, 0, 1060, 1300));
    EXPECT_EQ (editor->onSwitch_->getBounds(), juce::Rectangle<int> (476, 944, 226, 246));
    EXPECT_EQ (editor->levelKnob_->getBounds(), juce::Rectangle<int> (755, 270, 72, 394));
    // The free and synced rate faders share one place, and visibility alone decides which one
    // shows.
    EXPECT_EQ (editor->rateSyncKnob_->getBounds(), editor->rateKnob_->getBounds());
    EXPECT_TRUE (editor->onSwitch_->getToggleState()) << "the effect starts on";
    EXPECT_NEAR (editor->depthKnob_->getValue(), 0.7933, 1.0e-5);
    EXPECT_TRUE (editor->rateKnob_->isVisible());
    EXPECT_FALSE (editor->rateSyncKnob_->isVisible());
    EXPECT_EQ (host.total(), 0) << "opening the editor writes nothing";
}

TEST_F (EditorTest, BubbleTextsAtTheDefaults)
{
    const auto text = [] (juce::Slider& s) { return s.getTextFromValue (s.getValue()); };
    EXPECT_EQ (text (*editor->rateKnob_), "6.73Hz");
    EXPECT_EQ (text (*editor->crossoverFreqKnob_), "379Hz");
    EXPECT_EQ (text (*editor->mixKnob_), "Dry: 42%, Wet: 58%");
    // Depth's default of 0.7933 is shown as 7.93, ten times the value to two places.
    EXPECT_EQ (text (*editor->depthKnob_), "7.93");
    EXPECT_EQ (text (*editor->levelKnob_), "7.62");
    // The synced fader starts at the division that the double-click test below resets to.
    EXPECT_EQ (text (*editor->rateSyncKnob_), "1/1");
}

TEST_F (EditorTest, DraggingAFaderWritesItsParameterAndTellsTheHost)
{
    auto& fader = *editor->depthKnob_;
    // Press on the bottom pixel row, then drag to the top edge: the fader's full height spans the
    // whole range, so depth ends at 1.0.
    const auto centreX = (float) fader.getWidth() / 2.0f;
    fader.mouseDown (mouseEventOn (fader, { centreX, (float) fader.getHeight() - 1.0f }));
    fader.mouseDrag (mouseEventOn (fader, { centreX, 0.0f }));
    fader.mouseUp (mouseEventOn (fader, { centreX, 0.0f }));

    EXPECT_NEAR (processor.depth->get(), 1.0f, 1.0e-5f) << "dragged to the top";
    EXPECT_GT (host.changes[depthIndex], 0);
    EXPECT_NEAR (host.lastValue[depthIndex], 1.0f, 1.0e-5f);
    EXPECT_EQ (host.total(), host.changes[depthIndex]) << "only depth was written";
}

TEST_F (EditorTest, SwitchClickTogglesOnBypassAndTellsTheHost)
{
    // triggerClick only posts the click as a message, so pumpMessages must run before the
    // parameter changes. The switch starts on, so one click turns onBypass off and the host sees
    // 0.
    editor->onSwitch_->triggerClick();
    pumpMessages();
    EXPECT_FALSE (processor.onBypass->get());
    EXPECT_EQ (host.changes[onBypassIndex], 1);
    EXPECT_EQ (host.lastValue[onBypassIndex], 0.0f);
}

// Keys (a focused toggle's Return, a fader's arrows) write outside any drag: each write is a
// gesture of its own.
TEST_F (EditorTest, KeyWritesAreGesturesOfTheirOwn)
{
    juce::Component& toggle = *editor->settingsPanel->syncToggle->button;
    // Called through juce::Component so the button's own key handling runs. The ASSERT stops the
    // test if Return is not consumed, since the event string would then mean nothing.
    ASSERT_TRUE (toggle.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    pumpMessages();
    // Each key write adds one 'bve' record for its parameter, so two Up presses give two records
    // back to back, and the map holds only these two parameters.
    EXPECT_EQ (host.events[syncOnIndex], "bve");

    auto& fader = *editor->depthKnob_;
    ASSERT_TRUE (fader.keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
    ASSERT_TRUE (fader.keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
    EXPECT_EQ (host.events[depthIndex], "bvebve");
    EXPECT_EQ (host.events.size(), 2u) << "nothing else was written";
}

TEST_F (EditorTest, HostAutomationReachesControlsOnTheNextTickWithoutWritingBack)
{
    // These writes come from the processor side, not the editor; written records their count so
    // that only writes made later would change it.
    processor.depth->setValueNotifyingHost (0.25f);
    processor.onBypass->setValueNotifyingHost (0.0f);
    processor.mix->setValueNotifyingHost (0.9f);
    const auto written = host.total();
    // Controls take parameter values only in timerCallback, so before it runs depth still shows
    // its default.
    EXPECT_NEAR (editor->depthKnob_->getValue(), 0.7933, 1.0e-5) << "not before the tick";

    editor->timerCallback();
    EXPECT_NEAR (editor->depthKnob_->getValue(), 0.25, 1.0e-5);
    EXPECT_NEAR (editor->mixKnob_->getValue(), 0.9, 1.0e-5);
    EXPECT_FALSE (editor->onSwitch_->getToggleState());
    EXPECT_EQ (host.total(), written) << "refreshing a control must not write its parameter again";
    // The refresh must also leave the processor's parametersChanged flag unset.
    EXPECT_FALSE (processor.parametersChanged);
}

TEST_F (EditorTest, SyncOnSwapsTheRateFaderForTheSyncedOne)
{
    // rateSync is set by division index through convertTo0to1. The synced fader shows index / 18,
    // so index 9 is 0.5 and reads 1/4T.
    processor.rateSync->setValueNotifyingHost (processor.rateSync->convertTo0to1 (9.0f));
    processor.syncOn->setValueNotifyingHost (1.0f);
    editor->timerCallback();
    EXPECT_FALSE (editor->rateKnob_->isVisible());
    EXPECT_TRUE (editor->rateSyncKnob_->isVisible());
    EXPECT_NEAR (editor->rateSyncKnob_->getValue(), 9.0 / 18.0, 1.0e-6);
    EXPECT_EQ (editor->rateSyncKnob_->getTextFromValue (editor->rateSyncKnob_->getValue()), "1/4T");

    processor.syncOn->setValueNotifyingHost (0.0f);
    editor->timerCallback();
    EXPECT_TRUE (editor->rateKnob_->isVisible());
    EXPECT_FALSE (editor->rateSyncKnob_->isVisible());

    // The synced fader writes the division index.
    editor->rateSyncKnob_->setValue (17.0 / 18.0, juce::sendNotificationSync);
    EXPECT_EQ (processor.rateSync->getIndex(), 17);
}

TEST_F (EditorTest, DoubleClickAndAltClickReturnFadersToTheirDefaults)
{
    for (auto* fader : freeFaders())
    {
        // 0.1 is written through to the parameter first, so the reset must move both the slider
        // and the processor value.
        fader->setValue (0.1, juce::sendNotificationSync);
        fader->mouseDoubleClick (mouseEventOn (*fader, { 10.0f, 10.0f }, {}, 2));
        EXPECT_DOUBLE_EQ (fader->getValue(), 0.5) << fader->getName();
    }
    EXPECT_FLOAT_EQ (processor.rate->get(), 0.5f);
    EXPECT_FLOAT_EQ (processor.mix->get(), 0.5f);

    auto& synced = *editor->rateSyncKnob_;
    // 1.0 is index 18, the last division; the double-click brings it back to index 3, which is 3 /
    // 18 of the range.
    synced.setValue (1.0, juce::sendNotificationSync);
    synced.mouseDoubleClick (mouseEventOn (synced, { 10.0f, 10.0f }, {}, 2));
    EXPECT_EQ (processor.rateSync->getIndex(), 3);

    auto& level = *editor->levelKnob_;
    level.setValue (0.9, juce::sendNotificationSync);
    // Alt-click resets on a single press and release; level is set to 0.9 first so that the reset
    // shows.
    const auto alt = mouseEventOn (level, { 10.0f, 10.0f }, juce::ModifierKeys::altModifier);
    level.mouseDown (alt);
    level.mouseUp (alt);
    EXPECT_FLOAT_EQ (processor.level->get(), 0.5f) << "alt-click resets too";
}

TEST_F (EditorTest, ScaleIsKeptInTheProcessorAndReopensAtTheSameSize)
{
    // 795 x 975 is 1.5 times the 530 x 650 base, which uiScale records, and the container is
    // scaled by 795 / 1060 = 0.75.
    editor->setSize (795, 975);
    EXPECT_FLOAT_EQ (processor.uiScale, 1.5f);
    EXPECT_EQ (editor->effectContainer_->getTransform(), juce::AffineTransform::scale (0.75f));

    // A new editor reads uiScale back from the processor and opens at 795 x 975 again.
    reopenEditor();
    EXPECT_EQ (editor->getWidth(), 795);
    EXPECT_EQ (editor->getHeight(), 975);
}

TEST_F (EditorTest, SizeRequestsStayWithinTheLimitsAtTheFixedRatio)
{
    // Requests far above the limits, far below them and exactly at the maximum: 2000 x 2000 is
    // clamped to 1060 x 1300 and 100 x 100 to 375 x 460, the two corners of the allowed range.
    const struct
    {
        int width, height, expectedWidth, expectedHeight;
    } cases[] = { { 2000, 2000, 1060, 1300 }, { 100, 100, 375, 460 }, { 1060, 1300, 1060, 1300 } };
    for (const auto& c : cases)
    {
        editor->setBoundsConstrained ({ 0, 0, c.width, c.height });
        EXPECT_EQ (editor->getWidth(), c.expectedWidth) << c.width << " x " << c.height;
        EXPECT_EQ (editor->getHeight(), c.expectedHeight) << c.width << " x " << c.height;
    }
    // 530 / 650 = 1060 / 1300 = 0.81538..., held in single precision.
    EXPECT_DOUBLE_EQ (editor->getConstrainer()->getFixedAspectRatio(), 0.8153846263885498);
}

TEST_F (EditorTest, InitialSizeComesFromScaleOrTheSettingsFile)
{
    // The open editor would write its own settings when it closes.
    editor.reset();
    // Seeds the file with the smallest size, 375 x 460, which a zero uiScale falls back to.
    PluginSettings stored;
    stored.defaultWidth = 375;
    stored.defaultHeight = 460;
    stored.write();

    processor.uiScale = 0.0f; // a state whose scale element had no value
    reopenEditor();
    EXPECT_EQ (editor->getWidth(), 375);
    EXPECT_EQ (editor->getHeight(), 460);

    processor.uiScale = 1.5f; // asks for 562 x 690, which the ratio brings to 562 x 689
    reopenEditor();
    // The scale multiplies the stored default: 1.5 x (375 x 460) = 562.5 x 690, and the fixed
    // ratio then trims the height.
    EXPECT_EQ (editor->getWidth(), 562);
    EXPECT_NEAR (editor->getHeight(), 689, 1);

    processor.uiScale = 2.0f;
    // Scale 2.0 on a stored 1060 x 1300 asks for 2120 x 2600, which the limits cut back. Resetting
    // before the write lets the closing editor's own write of its 562-wide size happen first and
    // be replaced.
    editor.reset();
    stored.defaultWidth = 1060;
    stored.defaultHeight = 1300;
    stored.write();
    reopenEditor();
    EXPECT_EQ (editor->getWidth(), 1060) << "larger than the limits";
    EXPECT_EQ (editor->getHeight(), 1300);
}

// Width and height each have their own limits (375 ... 1060 wide, 460 ... 1300 high): a
// stored size is brought into them, the window opens at that size and closing writes it back.
TEST_F (EditorTest, StoredDefaultSizeIsKeptWithinEachDimensionsOwnLimits)
{
    struct Case
    {
        int storedWidth, storedHeight, width, height;
    };
    // The last two rows have a height above 1300 and one below 460; each is clamped on its own
    // while the width is kept.
    const Case cases[] = {
        { 1200, 1300, 1060, 1300 },                         // wider than the widest window, not than the tallest
        { 300, 460, 375, 460 },     { 400, 491, 400, 491 }, // narrower than the lowest window may be, but a valid width
        { 978, 1200, 978, 1200 },                           // higher than the widest window may be, but a valid height
        { 1060, 1400, 1060, 1300 }, { 375, 400, 375, 460 },
    };
    // The settings file as written by hand, and as read back without any limits.
    const auto storedSize = [] {
        const auto document = juce::parseXML (PluginSettings::settingsFile());
        auto* plugin = document != nullptr ? document->getChildByName ("PluginProperties") : nullptr;
        // A missing file or PluginProperties element gives (0, 0), which no case expects, so the
        // comparison fails instead of crashing.
        if (plugin == nullptr)
            return juce::Point<int>();
        return juce::Point<int> (plugin->getIntAttribute ("defaultWidth"), plugin->getIntAttribute ("defaultHeight"));
    };
    const auto storeSize = [] (int width, int height) {
        // Overwrites the whole file for each case, so no earlier case's size survives.
        PluginSettings::settingsFile().replaceWithText ("<tavoriPluginProperty><PluginProperties defaultWidth=\"" + juce::String (width)
                                                        + "\" defaultHeight=\"" + juce::String (height)
                                                        + "\"/><PresetProperties v100Copied=\"true\"/></tavoriPluginProperty>");
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.storedWidth) + " x " + juce::String (c.storedHeight));
        // Reset first: a live editor would rewrite the file when it closes, after the seed.
        editor.reset();
        storeSize (c.storedWidth, c.storedHeight);
        processor.uiScale = 0.0f; // opens at the stored default size
        editor = std::make_unique<LumikerWhirlaneAudioProcessorEditor> (processor);
        // The window keeps its fixed ratio, which may move a side by a pixel.
        EXPECT_NEAR (editor->getWidth(), c.width, 1);
        EXPECT_NEAR (editor->getHeight(), c.height, 1);

        // Closing writes the size the window actually opened at, so the file now holds the clamped
        // value; for example, 1200 x 1300 comes back as 1060 x 1300.
        editor.reset();
        EXPECT_EQ (storedSize(), juce::Point<int> (c.width, c.height));
    }
}

TEST_F (EditorTest, ClosingWritesTheSettingsFile)
{
    // Closing an editor that was never resized writes the base 530 x 650 it opened at.
    editor.reset();
    PluginSettings stored;
    ASSERT_TRUE (PluginSettings::settingsFile().existsAsFile());
    stored.read();
    EXPECT_EQ (stored.defaultWidth, 530);
    EXPECT_EQ (stored.defaultHeight, 650);
}

TEST_F (EditorTest, ResizingClosesAnOpenMenu)
{
    // The menu targets the editor, which is put on the desktop before the menu is shown.
    editor->addToDesktop (0);
    editor->setVisible (true);
    juce::PopupMenu menu;
    menu.addItem (1, "Item");
    int result = -1;
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (editor.get()), [&result] (int r) { result = r; });
    // Checked at once: a bare virtual display has no focus to keep the menu open for long.
    ASSERT_NE (juce::Component::getCurrentlyModalComponent(), nullptr);

    // 750 x 919 keeps the fixed ratio; the resize alone must dismiss the menu at once.
    editor->setSize (750, 919);
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    pumpMessages();
    // The menu's callback arrives only once messages are pumped, and 0 is JUCE's result for a menu
    // dismissed without a choice.
    EXPECT_EQ (result, 0);
    editor->removeFromDesktop();
}

TEST_F (EditorTest, InstallsItsLookAndFeelAsDefaultOnlyWhileOpen)
{
    // While the editor is open, its lnfTopPopup is the process-wide default, and the depth fader
    // has its own look and feel that places the value bubble above it.
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &editor->lnfTopPopup);
    EXPECT_EQ (&editor->depthKnob_->getLookAndFeel(), &editor->popupDisplayFont2xLaf);
    EXPECT_EQ (editor->depthKnob_->getLookAndFeel().getSliderPopupPlacement (*editor->depthKnob_), juce::BubbleComponent::above);
    // After the editor is destroyed, the default is a plain LookAndFeel_V4 again and no
    // Tavori::LookAndFeel, so the default no longer refers to the editor's member.
    editor.reset();
    EXPECT_NE (dynamic_cast<juce::LookAndFeel_V4*> (&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
    EXPECT_EQ (dynamic_cast<Tavori::LookAndFeel*> (&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
}
