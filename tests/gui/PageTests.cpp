/*
 * Tests the A/B page: two radio buttons for the two value channels of the active program, with a
 * copy button between them. Each test sets the program's live channel first, then builds a Page on
 * the fixture's processor so the page opens in that state. It then drives the buttons and reads
 * back the program's atomics, the host parameter values and what is painted.
 */
#include <gtest/gtest.h>

#include "plugin/PluginEditor.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/PanelTestSupport.h"

namespace
{
using Page = Tavori::Page<LumikerWhirlaneAudioProcessor>;
// Entries per channel that these tests write and compare.
constexpr int numParameters = 14;

class PageTest : public testing::Test
{
protected:
    ProgramSlot& program() { return processor.activeProgram(); }

    // Channel A holds 0.01, 0.02 ..., channel B 0.5, 0.51 ...: every entry differs.
    void fillChannels()
    {
        // Channel A gets 0.01 to 0.14 and channel B 0.50 to 0.63, so an entry copied in either
        // direction changes a value.
        for (size_t k = 0; k < numParameters; ++k)
        {
            program().values[0][k] = 0.01f * (float) (k + 1);
            program().values[1][k] = 0.5f + 0.01f * (float) k;
        }
        program().presetPath[0] = "Alpha.lwhlp";
        program().presetPath[1] = "Beta.lwhlp";
    }

    std::unique_ptr<Page> openPage (int liveChannel, int width = 127)
    {
        // Set before the page is constructed, since the buttons take their first state from it.
        program().activeChannel = liveChannel;
        auto page = std::make_unique<Page> (processor);
        page->setSize (width, 30);
        return page;
    }

    std::vector<float> channelValues (int channel)
    {
        std::vector<float> values;
        // Loads each atomic into a plain vector so whole channels compare with one EXPECT_EQ.
        for (const auto& value : program().values[(size_t) channel])
            values.push_back (value.load());
        return values;
    }

    std::vector<float> hostValues()
    {
        std::vector<float> values;
        for (auto* parameter : processor.getParameters())
            values.push_back (parameter->getValue());
        return values;
    }

    LumikerWhirlaneAudioProcessor processor;
};
} // namespace

TEST_F (PageTest, OpensWithTheLiveChannelOn)
{
    for (int live : { 0, 1 })
    {
        SCOPED_TRACE (live);
        const auto page = openPage (live);
        EXPECT_EQ (page->buttons[0]->getButtonText(), "A");
        EXPECT_EQ (page->buttons[1]->getButtonText(), "B");
        EXPECT_EQ (page->buttons[0]->getToggleState(), live == 0);
        EXPECT_EQ (page->buttons[1]->getToggleState(), live == 1);
        EXPECT_FALSE (page->copyButton->getToggleState());
    }
}

TEST_F (PageTest, ButtonsAreOneRadioGroup)
{
    const auto page = openPage (0);
    page->buttons[1]->setToggleState (true, juce::sendNotificationSync);
    EXPECT_FALSE (page->buttons[0]->getToggleState());

    // The on button stays on when clicked again.
    page->buttons[1]->triggerClick();
    pumpMessages();
    EXPECT_TRUE (page->buttons[1]->getToggleState());
}

TEST_F (PageTest, ChildrenTakeTheirSlotsFromTheLeft)
{
    struct Case
    {
        int pageWidth;
        juce::Rectangle<int> a, copy, b;
    };
    // From the left, A takes 30 pixels, copy 12 and B 30 of the 30-pixel-high page, each cut to
    // what is left. At 50 wide B keeps 8; at 20 wide A keeps all 20 and the others get none.
    const Case cases[] = {
        { 127, { 0, 0, 30, 30 }, { 30, 0, 12, 30 }, { 42, 0, 30, 30 } },
        { 50, { 0, 0, 30, 30 }, { 30, 0, 12, 30 }, { 42, 0, 8, 30 } },
        { 20, { 0, 0, 20, 30 }, { 20, 0, 0, 30 }, { 20, 0, 0, 30 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.pageWidth);
        const auto page = openPage (0, c.pageWidth);
        EXPECT_EQ (page->buttons[0]->getBounds(), c.a);
        EXPECT_EQ (page->copyButton->getBounds(), c.copy);
        EXPECT_EQ (page->buttons[1]->getBounds(), c.b);
    }
}

TEST_F (PageTest, CopyPutsTheLiveSetOverTheOtherInTheTableOnly)
{
    for (int live : { 0, 1 })
    {
        SCOPED_TRACE (live);
        fillChannels();
        const auto page = openPage (live);
        const auto liveValues = channelValues (live);
        const auto hostBefore = hostValues();
        // The flags are cleared so the check below sees only what the copy itself sets.
        processor.parametersChanged = false;
        processor.needsCompare = false;
        processor.programChanged = false;
        HostNotifications host;
        processor.addListener (&host);

        page->copyButton->triggerClick();
        pumpMessages();
        processor.removeListener (&host);

        // The live values now fill both channels. The live channel, both preset paths, the host
        // parameters and the processor flags stay as they were, and the listener hears nothing.
        EXPECT_EQ (channelValues (1 - live), liveValues);
        EXPECT_EQ (channelValues (live), liveValues);
        EXPECT_EQ (program().activeChannel.load(), live);
        EXPECT_EQ (program().presetPath[0], "Alpha.lwhlp");
        EXPECT_EQ (program().presetPath[1], "Beta.lwhlp");
        EXPECT_EQ (hostValues(), hostBefore);
        EXPECT_TRUE (host.changes.empty());
        EXPECT_FALSE (processor.parametersChanged.load() || processor.needsCompare.load() || processor.programChanged.load());
    }
}

TEST_F (PageTest, CopyDoesNothingWhileNeitherButtonIsOn)
{
    fillChannels();
    const auto page = openPage (0);
    const auto channelB = channelValues (1);
    // Switched off without notification, so neither A nor B is on and the copy has no source.
    page->buttons[0]->setToggleState (false, juce::dontSendNotification);

    page->copyButton->triggerClick();
    pumpMessages();

    EXPECT_EQ (channelValues (1), channelB);
}

// The arrow's upper half sits at its tail: on the left when it points right.
TEST_F (PageTest, CopyArrowPointsFromTheLiveChannel)
{
    const auto page = openPage (0);
    const auto slot = page->copyButton->getBounds();
    // Sums alpha over the rows above the slot's centre less 2, between two x positions, on a fresh
    // snapshot each call.
    const auto inkAbove = [&] (int fromX, int toX) {
        const auto image = snapshot (*page);
        double ink = 0.0;
        for (int y = 0; y < slot.getCentreY() - 2; ++y)
            for (int x = fromX; x < toX; ++x)
                ink += image.getPixelAt (x, y).getFloatAlpha();
        return ink;
    };

    // Returning to false last shows the arrow follows the state both ways, not just once.
    for (bool bIsLive : { false, true, false })
    {
        SCOPED_TRACE (bIsLive);
        page->copyButton->setToggleState (bIsLive, juce::dontSendNotification);
        const auto left = inkAbove (slot.getX(), slot.getCentreX());
        const auto right = inkAbove (slot.getCentreX(), slot.getRight());
        EXPECT_GT (left + right, 1.0);
        EXPECT_EQ (left > right, ! bIsLive);
    }
}

// The live letter is white, under the mouse too; the other one brightens under the mouse.
TEST_F (PageTest, ButtonTextColourShowsStateAndHover)
{
    struct Case
    {
        bool on, hover;
        juce::Colour expected;
    };
    // Off and idle is the darkest grey, hover lifts it, and on stays white either way.
    const Case cases[] = {
        { false, false, juce::Colour (0xff6e6d6d) },
        { true, false, juce::Colours::white },
        { false, true, juce::Colour (0xffa5a4a4) },
        { true, true, juce::Colours::white },
    };

    const auto page = openPage (0);
    auto& button = *page->buttons[0];
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (int (c.on)) + "/" + juce::String (int (c.hover)));
        button.setToggleState (c.on, juce::dontSendNotification);
        juce::Image image (juce::Image::ARGB, 30, 30, true);
        juce::Graphics g (image);
        page->lookAndFeel.drawButtonText (g, button, c.hover, false);
        EXPECT_EQ (strongestPixel (image, image.getBounds()), c.expected);
    }
}

// As painted in the top bar's black: under the mouse the live letter still stands out from
// the other one, however the mouse got there.
TEST_F (PageTest, LiveLetterStaysReadableUnderTheMouse)
{
    const auto page = openPage (1);
    // Paints the whole page over black with one button forced into the given state, then restores
    // it and returns the brightest perceived pixel within that button's columns.
    const auto letterInk = [&] (int index, juce::Button::ButtonState state) {
        auto& button = *page->buttons[(size_t) index];
        button.setState (state);
        juce::Image image (juce::Image::ARGB, page->getWidth(), page->getHeight(), true);
        juce::Graphics g (image);
        g.fillAll (juce::Colours::black);
        page->paintEntireComponent (g, true);
        button.setState (juce::Button::buttonNormal);
        float brightest = 0.0f;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = button.getX(); x < button.getRight(); ++x)
                brightest = juce::jmax (brightest, image.getPixelAt (x, y).getPerceivedBrightness());
        return brightest;
    };

    const auto liveHovered = letterInk (1, juce::Button::buttonOver);
    EXPECT_GT (liveHovered, 0.95f) << "white on black";
    // The live letter must beat the other letter by more than 0.2 brightness, whether or not the
    // other one is hovered too.
    EXPECT_GT (liveHovered - letterInk (0, juce::Button::buttonOver), 0.2f) << "both under the mouse";
    EXPECT_GT (liveHovered - letterInk (0, juce::Button::buttonNormal), 0.2f);
}
