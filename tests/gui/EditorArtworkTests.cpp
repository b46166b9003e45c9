#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "plugin/EditorLayout.h"
#include "plugin/PluginEditor.h"
#include "tests/support/GuiTestSupport.h"
#include "tools/artwork/ArtworkLayout.h"

// What the window shows of its artwork at the sizes a user picks: legends and numerals
// large enough to read in the smallest window, the note-value scale with SYNC, and the
// resize grip away from the corner screw.
namespace
{
constexpr int smallWidth = 375, smallHeight = 460;
// Brighter than the plate and its brushing, darker than the grey lettering's solid middle.
constexpr juce::uint8 inkLevel = 80;

bool isInk (juce::Colour c)
{
    return std::max ({ c.getRed(), c.getGreen(), c.getBlue() }) > inkLevel;
}

// Rows and columns holding ink inside an area; empty ranges when there is none.
struct Ink
{
    juce::Range<int> rows, columns;
};

Ink inkIn (const juce::Image& image, juce::Rectangle<int> area)
{
    Ink ink;
    const auto add = [] (juce::Range<int>& range, int i) {
        range = range.isEmpty() ? juce::Range<int> (i, i + 1) : range.getUnionWith ({ i, i + 1 });
    };
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (isInk (image.getPixelAt (x, y)))
            {
                add (ink.rows, y);
                add (ink.columns, x);
            }
    return ink;
}

// Runs of ink columns in a band, with gaps narrower than a word space closed: the words.
std::vector<juce::Range<int>> words (const juce::Image& image, juce::Rectangle<int> band)
{
    constexpr int wordSpace = 5;
    std::vector<juce::Range<int>> found;
    for (int x = band.getX(); x < band.getRight(); ++x)
    {
        if (inkIn (image, band.withX (x).withWidth (1)).columns.isEmpty())
            continue;
        if (! found.empty() && x - found.back().getEnd() < wordSpace)
            found.back().setEnd (x + 1);
        else
            found.push_back ({ x, x + 1 });
    }
    return found;
}

class EditorArtworkTest : public testing::Test
{
protected:
    void SetUp() override
    {
        PluginSettings::settingsFile().deleteFile();
        editor = std::make_unique<LumikerWhirlaneAudioProcessorEditor> (processor);
        editor->stopTimer();
    }

    void setSync (bool on)
    {
        processor.syncOn->setValueNotifyingHost (on ? 1.0f : 0.0f);
        editor->timerCallback();
    }

    // The window at a size with nothing on the artwork but the artwork's own pieces.
    juce::Image bareArtwork (int width, int height)
    {
        editor->setSize (width, height);
        for (auto* child : editor->effectContainer_->getChildren())
            if (child != editor->syncScale_.get())
                child->setVisible (false);
        return snapshot (*editor);
    }

    // From artwork pixels to the window's at its current size.
    juce::Rectangle<int> inWindow (juce::Rectangle<float> artwork) const
    {
        return artwork.transformedBy (editor->effectContainer_->getTransform()).getSmallestIntegerContainer();
    }

    static float slotCentre (size_t index) { return (float) ArtworkLayout::faderSlots[index].x + ArtworkLayout::faderWidth / 2.0f; }

    LumikerWhirlaneAudioProcessor processor;
    std::unique_ptr<LumikerWhirlaneAudioProcessorEditor> editor;
};
} // namespace

// Each row holds its legends as separate words under their faders, at least 6 pixels high,
// and the two rows do not touch.
TEST_F (EditorArtworkTest, LegendsReadAtTheSmallestSize)
{
    const auto image = bareArtwork (smallWidth, smallHeight);
    const float scale = editor->effectContainer_->getTransform().mat00;
    juce::Range<int> rowInk[2];

    for (int row = 0; row < 2; ++row)
    {
        SCOPED_TRACE ("row " + juce::String (row));
        const auto band =
            inWindow ({ 0.0f, ArtworkLayout::legendRowTop[row], (float) ArtworkLayout::width, ArtworkLayout::legendRowHeight });
        const auto found = words (image, band);

        std::vector<size_t> expected;
        for (size_t i = 0; i < ArtworkLayout::faderSlots.size(); ++i)
            if (ArtworkLayout::legendRow (i) == row)
                expected.push_back (i);
        ASSERT_EQ (found.size(), expected.size());

        for (size_t w = 0; w < found.size(); ++w)
        {
            const auto slot = expected[w];
            SCOPED_TRACE (ArtworkLayout::faderSlots[slot].legend);
            const auto word = found[w];
            EXPECT_NEAR ((float) (word.getStart() + word.getEnd()) / 2.0f, slotCentre (slot) * scale, 2.5f);
            const auto ink = inkIn (image, band.withX (word.getStart()).withWidth (word.getLength()));
            EXPECT_GE (ink.rows.getLength(), 6);
            rowInk[row] = rowInk[row].isEmpty() ? ink.rows : rowInk[row].getUnionWith (ink.rows);
        }
    }
    EXPECT_GE (rowInk[1].getStart() - rowInk[0].getEnd(), 2);
}

// 0, 5 and 10 beside the first and last faders, with SYNC the note values in place of the
// left ones, each at least 6 pixels high at its mark; and the switch's legend above it.
TEST_F (EditorArtworkTest, NumbersNoteValuesAndSwitchLegendReadAtTheSmallestSize)
{
    const float top = ArtworkLayout::travelTop, bottom = ArtworkLayout::travelBottom;
    const float left = (float) Bitmap::SyncScale::bounds.getX();
    const float leftEnd = slotCentre (0) - 30.0f;
    const float right = slotCentre (6) + 30.0f;
    const auto label = [] (float x, float end, float y) { return juce::Rectangle<float> (x, y - 20.0f, end - x, 40.0f); };
    const auto switchArea = Bitmap::Switch::bounds.toFloat();
    const auto aboveSwitch = switchArea.withY (switchArea.getY() - 50.0f).withHeight (50.0f);

    const struct
    {
        bool sync;
        const char* text;
        juce::Rectangle<float> area;
    } cases[] = {
        { false, "10 left", label (left, leftEnd, top) },
        { false, "5 left", label (left, leftEnd, (top + bottom) / 2.0f) },
        { false, "0 left", label (left, leftEnd, bottom) },
        { false, "10 right", label (right, right + 60.0f, top) },
        { false, "0 right", label (right, right + 60.0f, bottom) },
        { true, "1/32T", label (left, leftEnd, top) },
        { true, "1/16", label (left, leftEnd, bottom - (bottom - top) * 14.0f / 18.0f) },
        { true, "1/4", label (left, leftEnd, bottom - (bottom - top) * 8.0f / 18.0f) },
        { true, "8/1", label (left, leftEnd, bottom) },
        { true, "10 right", label (right, right + 60.0f, top) },
        { false, ArtworkLayout::switchLegend, aboveSwitch },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.text) + (c.sync ? " with SYNC" : ""));
        setSync (c.sync);
        const auto image = bareArtwork (smallWidth, smallHeight);
        EXPECT_GE (inkIn (image, inWindow (c.area)).rows.getLength(), 6);
    }
}

// The note-value scale shows with the synced fader and only then, behind its handle, and
// it changes what the window shows there.
TEST_F (EditorArtworkTest, NoteValueScaleOnlyWithSync)
{
    auto& scale = *editor->syncScale_;
    auto& container = *editor->effectContainer_;
    EXPECT_EQ (scale.getBounds(), Bitmap::SyncScale::bounds);
    bool clicks = true, childClicks = true;
    scale.getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks);
    EXPECT_LT (container.getIndexOfChildComponent (&scale), container.getIndexOfChildComponent (editor->rateSyncKnob_.get()));

    const auto area = inWindow (Bitmap::SyncScale::bounds.toFloat());
    std::map<bool, juce::Image> shown;
    for (bool on : { false, true, false })
    {
        SCOPED_TRACE (on);
        setSync (on);
        EXPECT_EQ (scale.isVisible(), on);
        EXPECT_EQ (editor->rateSyncKnob_->isVisible(), on);
        shown[on] = bareArtwork (530, 650).getClippedImage (area);
    }

    int differing = 0;
    for (int y = 0; y < area.getHeight(); ++y)
        for (int x = 0; x < area.getWidth(); ++x)
            differing += shown[false].getPixelAt (x, y) != shown[true].getPixelAt (x, y) ? 1 : 0;
    EXPECT_GT (differing, 200);
}

// JUCE keeps its 18 pixel grip in the window's corner at every size; the screw under it
// must stay clear even in the smallest window.
TEST_F (EditorArtworkTest, ResizeGripClearOfTheCornerScrew)
{
    juce::Component* grip = nullptr;
    for (auto* child : editor->getChildren())
        if (dynamic_cast<juce::ResizableCornerComponent*> (child) != nullptr)
            grip = child;
    ASSERT_NE (grip, nullptr);

    const auto screw = ArtworkLayout::screwCentres()[3];
    const auto radius = ArtworkLayout::screwRadius + 1.0f; // with its shadow's darkest part
    for (const auto& size : { juce::Point<int> (375, 460), { 530, 650 }, { 795, 975 }, { 1060, 1300 } })
    {
        SCOPED_TRACE (size.toString());
        editor->setSize (size.x, size.y);
        ASSERT_TRUE (grip->isVisible());
        ASSERT_EQ (grip->getBounds().getBottomRight(), juce::Point<int> (size.x, size.y));
        const auto head = inWindow (juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (screw));
        EXPECT_FALSE (head.expanded (1).intersects (grip->getBounds())) << head.toString();
    }
}
