/*
 * Tests the fader, the synced-rate fader and the four-frame on switch by painting them into images
 * and driving their mouse handlers directly. Helpers build solid or banded images to use as
 * artwork and read back which rows or pixels were drawn. Listener reports and clicks are queued as
 * messages, so tests pump the message loop before checking them.
 */
#include <gtest/gtest.h>

#include "tests/support/GuiTestSupport.h"
#include "widgets/Tavori4StateButton3PDTShadow.h"
#include "widgets/TavoriModDelaySyncVerticalSlider.h"
#include "widgets/TavoriVerticalSlider.h"

namespace
{
// The final clear paints every pixel in the given colour, so each row of the handle ends up
// opaque.
juce::Image solidImage (int width, int height, juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    image.clear (image.getBounds(), colour);
    return image;
}

// Collects the faders' gesture reports.
struct ReportCollector : juce::ActionListener
{
    void actionListenerCallback (const juce::String& message) override { reports.add (message); }
    juce::StringArray reports;
};

// Rows of the component where the handle was drawn.
juce::Range<int> paintedRows (juce::Component& component)
{
    // Only column 0 is scanned, so the handle must cover the left edge for its rows to be found.
    const auto image = snapshot (component);
    int first = -1, last = -1;
    for (int y = 0; y < image.getHeight(); ++y)
        if (image.getPixelAt (0, y).getAlpha() > 0)
        {
            if (first < 0)
                first = y;
            last = y;
        }
    // Half-open range: rows 76 through 123 give Range (76, 124), which is 48 rows long.
    return first < 0 ? juce::Range<int>() : juce::Range<int> (first, last + 1);
}
} // namespace

TEST (VerticalSlider, DrawsOnlyTheHandleAtTheValueHeight)
{
    TavoriVerticalSlider fader ("fader");
    fader.setBounds (0, 0, 20, 200);
    fader.setValue (0.5);
    EXPECT_TRUE (paintedRows (fader).isEmpty()) << "no handle image, nothing drawn";

    fader.setHandleImage (solidImage (20, 48, juce::Colours::red));
    const struct
    {
        double value;
        int top;
    } cases[] = { { 0.0, 152 }, { 0.5, 76 }, { 1.0, 0 } };
    for (const auto& c : cases)
    {
        fader.setValue (c.value);
        EXPECT_EQ (paintedRows (fader), juce::Range<int> (c.top, c.top + 48)) << "value " << c.value;
    }
}

TEST (VerticalSlider, ReportsOnlyGesturesThatChangedTheValue)
{
    TavoriVerticalSlider fader ("mixKnob_");
    fader.setBounds (0, 0, 36, 197);
    // A double-click returns the fader to 0.5, so a double-click when the value is already 0.5
    // changes nothing.
    fader.setDoubleClickReturnValue (true, 0.5);
    ReportCollector collector;
    fader.addActionListener (&collector);
    // Disabled, the fader ignores where the mouse is, so the test decides the value.
    fader.setEnabled (false);
    const auto at = mouseEventOn (fader, { 10.0f, 10.0f });

    fader.setValue (0.25);
    fader.mouseDown (at);
    fader.setValue (0.5);
    fader.mouseUp (at);
    fader.mouseDown (at);
    fader.mouseUp (at);
    fader.mouseDoubleClick (at);
    // The reports are delivered as messages, so the collector only receives them once the loop has
    // run.
    pumpMessages();

    // Of the three gestures, only the first changed the value (0.25 to 0.5), so it is the only one
    // reported.
    ASSERT_EQ (collector.reports.size(), 1) << collector.reports.joinIntoString ("\n");
    EXPECT_EQ (collector.reports[0], "TavoriVerticalSlider paramName:mixKnob_ oldValue:0.25000 curValue:0.50000");

    fader.setValue (0.125);
    fader.mouseDown (at);
    // The double-click moves 0.125 to 0.5 within a press, so a second report follows with
    // five-decimal values.
    fader.mouseDoubleClick (at);
    pumpMessages();
    ASSERT_EQ (collector.reports.size(), 2);
    EXPECT_EQ (collector.reports[1], "TavoriVerticalSlider paramName:mixKnob_ oldValue:0.12500 curValue:0.50000");
    fader.removeActionListener (&collector);
}

TEST (SyncSlider, StepsThroughNineteenDivisions)
{
    // Longest first; D dotted, T triplet.
    const char* const divisions[] = { "8/1",  "4/1", "2/1",  "1/1",   "1/2D", "1/2",   "1/2T",  "1/4D", "1/4",  "1/4T",
                                      "1/8D", "1/8", "1/8T", "1/16D", "1/16", "1/16T", "1/32D", "1/32", "1/32T" };
    TavoriModDelaySyncVerticalSlider fader ("rateSyncKnob_");
    for (int step = 0; step < 19; ++step)
    {
        // Less than half a step off either way, the fader snaps to the step.
        fader.setValue (step / 18.0 + (step % 2 == 0 ? 0.025 : -0.025));
        EXPECT_NEAR (fader.getValue(), step / 18.0, 1.0e-5) << "step " << step;
        EXPECT_EQ (fader.getTextFromValue (fader.getValue()), divisions[step]) << "step " << step;
    }

    // Values below 0 or above 1 have no division and give empty text.
    for (const double outside : { -0.1, 1.1 })
        EXPECT_EQ (fader.getTextFromValue (outside), "") << "value " << outside;
}

namespace
{
// A strip of four frames in four different colours, one per row band.
const juce::Colour frameColours[] = { juce::Colours::red, juce::Colours::green, juce::Colours::blue, juce::Colours::yellow };

juce::Image fourFrameStrip (int width, int frameHeight, int extraRows = 0)
{
    // With frameHeight 10 and 3 extra rows the strip is 43 rows tall, and 43 / 4 rounds down to 10
    // rows per frame.
    juce::Image strip (juce::Image::ARGB, width, frameHeight * 4 + extraRows, true);
    for (int i = 0; i < 4; ++i)
        strip.clear ({ 0, i * frameHeight, width, frameHeight }, frameColours[i]);
    if (extraRows > 0)
        strip.clear ({ 0, frameHeight * 4, width, extraRows }, juce::Colours::white);
    return strip;
}

struct PaintedSwitch : Tavori4StateButton3PDTShadow
{
    using Tavori4StateButton3PDTShadow::Tavori4StateButton3PDTShadow;
    // Paints the button into a fresh transparent image and returns its centre pixel, which is
    // fully transparent if nothing was drawn.
    juce::Colour paintedColour (bool isDown)
    {
        juce::Image image (juce::Image::ARGB, getWidth(), getHeight(), true);
        juce::Graphics g (image);
        paintButton (g, false, isDown);
        return image.getPixelAt (getWidth() / 2, getHeight() / 2);
    }
};
} // namespace

TEST (OnSwitch, FrameFollowsToggleStateAndPress)
{
    PaintedSwitch button ("onSwitch_");
    button.setBounds (0, 0, 40, 40);
    EXPECT_EQ (button.paintedColour (false), juce::Colour()) << "no image, nothing drawn";

    button.setImage (fourFrameStrip (20, 10, 3));
    EXPECT_EQ (button.getImageHeight(), 10) << "rows beyond four whole frames are dropped";
    const struct
    {
        bool on;
        bool down;
        int frame;
    } cases[] = { { false, false, 0 }, { false, true, 1 }, { true, false, 2 }, { true, true, 3 } };
    for (const auto& c : cases)
    {
        button.setToggleState (c.on, juce::dontSendNotification);
        EXPECT_EQ (button.paintedColour (c.down), frameColours[c.frame]) << "on " << c.on << " down " << c.down;
    }

    button.setEnabled (false);
    button.setToggleState (true, juce::dontSendNotification);
    const auto dimmed = button.paintedColour (false);
    // Disabled drawing keeps the on frame's colour but at about 40% opacity.
    EXPECT_NEAR (dimmed.getFloatAlpha(), 0.4f, 0.01f) << "disabled, still showing the on frame";
    EXPECT_EQ (dimmed.withAlpha (1.0f), frameColours[2]);
}

TEST (OnSwitch, TakesClicksOnlyInsideItsHitArea)
{
    Tavori4StateButton3PDTShadow button ("onSwitch_");
    button.setBounds (0, 0, 226, 246);
    // The hit area is inclusive at both ends: (110, 178) counts as a hit, while one pixel past it
    // in either direction does not.
    button.setHitAreaRect (110, 178);
    EXPECT_TRUE (button.hitTest (0, 0));
    EXPECT_TRUE (button.hitTest (110, 178));
    EXPECT_FALSE (button.hitTest (111, 0));
    EXPECT_FALSE (button.hitTest (0, 179));

    EXPECT_TRUE (button.getClickingTogglesState());
    button.triggerClick();
    // The click is queued as a message, so the toggle only flips once the loop has run.
    pumpMessages();
    EXPECT_TRUE (button.getToggleState()) << "a click flips the switch";
}
