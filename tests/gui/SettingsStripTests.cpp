/*
 * Tests the settings strip in the editor. It covers the strip's place under the top bar and its
 * scaling, the layout and text of its toggles, width knob and label, and how controls write
 * parameters and report to the host. It also covers how parameter changes reach the strip only on
 * an editor tick, when the strip is shown, and how it and its toggles paint. The fixture stops the
 * editor's timer, so a test calls timerCallback itself when it wants a tick. The toggleCases table
 * ties each toggle to its button text, its strip member, its processor parameter and its host
 * index, and several tests loop over it through member pointers.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "plugin/PluginEditor.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/PanelTestSupport.h"

namespace
{
using Strip = LumikerWhirlaneAudioProcessorEditor::SettingsStrip;
using Toggle = Strip::Toggle;

// Host-facing parameter indexes as host.changes reports them; the switch tests use the same
// numbers for these switches.
enum ParameterIndex
{
    reverseOnIndex = 1,
    crossoverShiftOnIndex = 7,
    widthIndex = 11,
    stereoOnIndex = 12,
    syncOnIndex = 13
};

struct ToggleCase
{
    const char* text;
    // A pointer to a member of the strip, reached as strip().*toggle, so one table serves every
    // toggle.
    std::unique_ptr<Toggle> Strip::*toggle;
    SwitchParameter* LumikerWhirlaneAudioProcessor::*parameter;
    int index;
};

const ToggleCase toggleCases[] = {
    { "SYNC", &Strip::syncToggle, &LumikerWhirlaneAudioProcessor::syncOn, syncOnIndex },
    { "STEREO", &Strip::stereoToggle, &LumikerWhirlaneAudioProcessor::stereoOn, stereoOnIndex },
    { "REVERSE", &Strip::reverseToggle, &LumikerWhirlaneAudioProcessor::reverseOn, reverseOnIndex },
    { "CROSSOVER SHIFT", &Strip::crossoverShiftToggle, &LumikerWhirlaneAudioProcessor::crossoverShiftOn, crossoverShiftOnIndex },
};

// Within two steps per channel: a rounded fill blends its edges a little.
bool isNear (juce::Colour actual, juce::Colour expected)
{
    // The difference is taken as int so it can go negative before abs; for example 200 against 203
    // differs by 3 and fails.
    const auto close = [] (juce::uint8 a, juce::uint8 b) { return std::abs ((int) a - (int) b) <= 2; };
    return close (actual.getAlpha(), expected.getAlpha()) && close (actual.getRed(), expected.getRed())
        && close (actual.getGreen(), expected.getGreen()) && close (actual.getBlue(), expected.getBlue());
}

class SettingsStripTest : public EditorFixture
{
protected:
    // The tests run the editor's ticks themselves, so none lands while messages are pumped.
    void SetUp() override
    {
        EditorFixture::SetUp();
        editor->stopTimer();
    }

    // Destroys the old editor before building a new one on the same processor, to check what
    // survives closing and reopening; the new editor's timer is stopped as well.
    void reopenEditor()
    {
        editor.reset();
        editor = std::make_unique<LumikerWhirlaneAudioProcessorEditor> (processor);
        editor->stopTimer();
    }

    Strip& strip() { return *editor->settingsPanel; }
    // Applies the member pointer to the current strip and then takes the Toggle's button.
    // reopenEditor makes a new strip, so references must not be held across it.
    juce::TextButton& button (const ToggleCase& c) { return *(strip().*c.toggle)->button; }
    SwitchParameter& parameter (const ToggleCase& c) { return *(processor.*c.parameter); }
};
} // namespace

TEST_F (SettingsStripTest, SitsUnderTheBarAndScalesWithTheWindow)
{
    EXPECT_EQ (strip().getComponentID(), "FXSETTINGS");
    EXPECT_EQ (strip().getParentComponent(), editor.get());
    EXPECT_EQ (strip().getBounds(), juce::Rectangle<int> (0, 29, 530, 31));
    EXPECT_TRUE (strip().getTransform().isIdentity());

    // At 795 wide the window is 1.5 times its 530 base. The strip keeps its 530 by 31 bounds and
    // gains a 1.5 scale, so in the parent y 29 becomes 43.5 and bottom 60 becomes 90, giving y 43
    // and height 47.
    editor->setSize (795, 975);
    EXPECT_EQ (strip().getBounds(), juce::Rectangle<int> (0, 29, 530, 31));
    EXPECT_EQ (strip().getTransform(), juce::AffineTransform::scale (1.5f));
    EXPECT_EQ (strip().getBoundsInParent(), juce::Rectangle<int> (0, 43, 795, 47));
}

TEST_F (SettingsStripTest, ControlsHaveTheirTextsAndFixedPlaces)
{
    // Bounds are in strip coordinates; the SYNC and CROSSOVER SHIFT toggles touch at x 70.
    const std::pair<juce::Component*, juce::Rectangle<int>> places[] = {
        { strip().syncToggle.get(), { 10, 2, 60, 30 } },     { strip().crossoverShiftToggle.get(), { 70, 2, 120, 30 } },
        { strip().reverseToggle.get(), { 235, 2, 60, 30 } }, { strip().widthLabel.get(), { 375, 5, 50, 20 } },
        { strip().widthKnob.get(), { 425, 1, 30, 30 } },     { strip().stereoToggle.get(), { 460, 2, 60, 30 } },
    };
    for (const auto& [component, bounds] : places)
    {
        EXPECT_EQ (component->getBounds(), bounds);
        EXPECT_TRUE (component->isVisible());
    }

    EXPECT_EQ (strip().widthLabel->getText(), "WIDTH");
    for (const auto& c : toggleCases)
    {
        EXPECT_EQ (button (c).getButtonText(), c.text);
        // The button fills its whole Toggle, so a click anywhere on the toggle reaches the button.
        EXPECT_EQ (button (c).getBounds(), (strip().*c.toggle)->getLocalBounds());
    }
}

TEST_F (SettingsStripTest, WidthBubbleShowsPercent)
{
    // Values show as whole percents with no decimals, so 0.333 reads 33%.
    const std::pair<double, const char*> cases[] = { { 0.0, "0%" }, { 0.5, "50%" }, { 1.0, "100%" }, { 0.333, "33%" } };
    for (const auto& [value, text] : cases)
        EXPECT_EQ (strip().widthKnob->getTextFromValue (value), text) << value;

    auto& knob = *strip().widthKnob;
    knob.setValue (0.2, juce::dontSendNotification);
    // A double click in the knob's middle brings it from 0.2 back to 0.5.
    knob.mouseDoubleClick (mouseEventOn (knob, { 15.0f, 15.0f }, {}, 2));
    EXPECT_DOUBLE_EQ (knob.getValue(), 0.5);
}

TEST_F (SettingsStripTest, TogglesWriteTheirParametersAndTellTheHost)
{
    for (const auto& c : toggleCases)
    {
        SCOPED_TRACE (c.text);
        // Each click flips the switch, starting from off. Checking true then false covers both
        // directions and leaves the parameter off for the next toggle.
        for (bool expected : { true, false })
        {
            // Cleared each pass, so afterwards the map may hold only this toggle's index, mapped
            // to 1.
            host.changes.clear();
            button (c).triggerClick();
            // The click's effect is checked only after pending messages are handled.
            pumpMessages();
            EXPECT_EQ (parameter (c).get(), expected);
            EXPECT_EQ (button (c).getToggleState(), expected);
            EXPECT_EQ (host.changes, (std::map<int, int> { { c.index, 1 } }));
        }
    }
}

TEST_F (SettingsStripTest, WidthKnobWritesWidthAndTellsTheHost)
{
    strip().widthKnob->setValue (0.25, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (processor.width->get(), 0.25f);
    EXPECT_EQ (host.changes, (std::map<int, int> { { widthIndex, 1 } }));
}

TEST_F (SettingsStripTest, HostChangesReachTheStripOnTheNextTickWithoutWritingBack)
{
    for (const auto& c : toggleCases)
        parameter (c).setValueNotifyingHost (1.0f);
    processor.width->setValueNotifyingHost (0.8f);
    // Reports caused by the setup are dropped, so the final check sees only what the tick sends
    // back.
    host.changes.clear();

    // Setting the parameters does not move the buttons by itself; only the tick below does.
    for (const auto& c : toggleCases)
        EXPECT_FALSE (button (c).getToggleState()) << c.text;

    editor->timerCallback();

    for (const auto& c : toggleCases)
        EXPECT_TRUE (button (c).getToggleState()) << c.text;
    EXPECT_DOUBLE_EQ (strip().widthKnob->getValue(), 0.8);
    // The tick updates the controls without sending their values back to the host.
    EXPECT_TRUE (host.changes.empty());
}

TEST_F (SettingsStripTest, OpensWithTheControlsAtTheirParameters)
{
    processor.stereoOn->setValueNotifyingHost (1.0f);
    processor.width->setValueNotifyingHost (0.3f);
    // A new editor must read the current parameter values when it is built, before any tick.
    reopenEditor();
    EXPECT_TRUE (strip().stereoToggle->button->getToggleState());
    EXPECT_FALSE (strip().syncToggle->button->getToggleState());
    EXPECT_DOUBLE_EQ (strip().widthKnob->getValue(), 0.3);
}

TEST_F (SettingsStripTest, VisibilityFollowsViewStateAcrossReopen)
{
    // viewState starts false, so a fresh editor hides the strip.
    EXPECT_FALSE (processor.viewState);
    EXPECT_FALSE (strip().isVisible());

    for (bool expected : { true, false })
    {
        editor->toggleSettingsStrip();
        EXPECT_EQ (processor.viewState, expected);
        EXPECT_EQ (strip().isVisible(), expected);
        // Visibility is kept in the processor's viewState, so a rebuilt editor shows the same
        // state.
        reopenEditor();
        EXPECT_EQ (strip().isVisible(), expected);
    }
}

TEST_F (SettingsStripTest, SyncOnSwapsTheRateFaderOnTheNextTick)
{
    strip().syncToggle->button->triggerClick();
    pumpMessages();
    ASSERT_TRUE (processor.syncOn->get());
    // Right after the click the plain rate knob is still shown; the swap waits for the next tick.
    EXPECT_TRUE (editor->rateKnob_->isVisible());

    editor->timerCallback();
    EXPECT_FALSE (editor->rateKnob_->isVisible());
    EXPECT_TRUE (editor->rateSyncKnob_->isVisible());
}

// Half-transparent black between the controls, so the artwork shows through darkened.
TEST_F (SettingsStripTest, PaintsHalfTransparentBlack)
{
    // Checks one spot in a gap between controls and two near the corners, each needing 50% alpha
    // and no colour.
    const auto image = snapshot (strip());
    for (const juce::Point<int> spot : { juce::Point<int> { 212, 15 }, { 2, 2 }, { 527, 29 } })
    {
        const auto pixel = image.getPixelAt (spot.x, spot.y);
        EXPECT_NEAR (pixel.getFloatAlpha(), 0.5f, 0.01f) << spot.toString();
        EXPECT_EQ (pixel.getRed() + pixel.getGreen() + pixel.getBlue(), 0) << spot.toString();
    }
}

// The columns holding ink in a band, or an empty range.
juce::Range<int> inkColumns (const juce::Image& image, juce::Range<int> rows)
{
    // Starts empty; the first inked column sets it and later ones widen it by union, so gaps
    // inside the band count as covered.
    juce::Range<int> columns;
    for (int x = 0; x < image.getWidth(); ++x)
        for (int y = rows.getStart(); y < rows.getEnd(); ++y)
            if (image.getPixelAt (x, y).getAlpha() > 0)
            {
                columns = columns.isEmpty() ? juce::Range<int> (x, x + 1) : columns.getUnionWith ({ x, x + 1 });
                // One inked pixel is enough for a column, so the row loop stops there.
                break;
            }
    return columns;
}

// A 60 x 30 toggle: text in the band from y 8 to 20, a 2 pixel underline at y 20 under the text.
TEST (SettingsToggle, UnderlineAndTextBands)
{
    LumikerWhirlaneAudioProcessor processor;
    Toggle toggle (processor);
    toggle.setSize (60, 30);
    toggle.button->setButtonText ("SYNC");

    for (bool on : { true, false })
    {
        SCOPED_TRACE (on);
        toggle.button->setToggleState (on, juce::dontSendNotification);
        const auto image = snapshot (toggle);
        // The on state draws the line in the accent colour and the off state in a darkened grey.
        const auto underline = on ? Tavori::Colours::fuego : Tavori::Colours::graniteGray.darker (1.0f);

        const auto text = inkColumns (image, { 8, 20 });
        // Both underline rows must have the line colour under every text column.
        for (int y : { 20, 21 })
            for (int x = text.getStart(); x < text.getEnd(); ++x)
                ASSERT_TRUE (isNear (image.getPixelAt (x, y), underline)) << x << "," << y;
        // Short of the button's ends: the line belongs to the word, not to the button.
        EXPECT_GT (inkColumns (image, { 20, 22 }).getStart(), 4);
        // The margins of 4 and 56 leave room at both ends of the 60 pixel toggle.
        EXPECT_LT (inkColumns (image, { 20, 22 }).getEnd(), 56);

        // Nothing may be inked outside rows 8 to 22, and the strongest pixel of the text band must
        // be the plain grey.
        EXPECT_TRUE (inkOnlyWithin (image, { 0, 8, 60, 14 }));
        EXPECT_EQ (strongestPixel (image, { 0, 8, 60, 12 }), Tavori::Colours::graniteGray);
    }
}

// SYNC and CROSSOVER SHIFT are butted together; their lines must still read as two.
TEST_F (SettingsStripTest, UnderlinesSpanTheirTextsWithGapsBetweenNeighbours)
{
    std::vector<juce::Range<int>> lines;
    for (const auto& c : toggleCases)
    {
        SCOPED_TRACE (c.text);
        auto& toggle = *(strip().*c.toggle);
        const auto image = snapshot (toggle);
        const auto text = inkColumns (image, { 8, 20 });
        const auto line = inkColumns (image, { 20, 22 });
        // The line must start within the text's columns and reach at least to the text's end.
        EXPECT_TRUE (line.contains (text.getStart()) && line.getEnd() >= text.getEnd())
            << "text " << text.getStart() << ".." << text.getEnd() << ", line " << line.getStart() << ".." << line.getEnd();
        // The line may be at most 8 pixels longer than the text, so it cannot stretch to the
        // toggle's edges.
        EXPECT_LE (line.getLength(), text.getLength() + 8);
        // Shifted by the toggle's x into strip coordinates, so lines of neighbouring toggles can
        // be compared.
        lines.push_back (line.movedToStartAt (line.getStart() + toggle.getX()));
    }

    // Sorted by start, so each line is compared only with its right-hand neighbour.
    std::sort (lines.begin(), lines.end(), [] (auto a, auto b) { return a.getStart() < b.getStart(); });
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_GE (lines[i + 1].getStart() - lines[i].getEnd(), 6) << "between lines " << i << " and " << i + 1;
}

TEST (SettingsToggle, TextBrightensUnderTheMouseAndDimsWhilePressed)
{
    const auto grey = Tavori::Colours::graniteGray;
    // Idle text is grey, hovered text is white, and hovered while pressed is a half-darkened grey.
    const std::tuple<bool, bool, juce::Colour> cases[] = { { false, false, grey },
                                                           { true, false, juce::Colours::white },
                                                           { true, true, grey.darker (0.5f) } };

    LumikerWhirlaneAudioProcessor processor;
    Toggle toggle (processor);
    toggle.setSize (60, 30);
    toggle.button->setButtonText ("SYNC");
    for (const auto& [hover, down, expected] : cases)
    {
        // Each case draws into a fresh transparent image through the toggle's look and feel, so
        // the hover and down flags are set without mouse events.
        juce::Image image (juce::Image::ARGB, 60, 30, true);
        juce::Graphics g (image);
        toggle.lookAndFeel.drawButtonText (g, *toggle.button, hover, down);
        EXPECT_EQ (strongestPixel (image, { 0, 8, 60, 12 }), expected) << hover << down;
    }
}
