/*
 * Paints the toolkit's controls onto one dark sheet, rendered with a scale argument of 2.0, and
 * writes the sheet as a PNG. Each draw function fills its own region. Knobs fill the top row, one
 * cell high. The six buttons' normal, over and down images go in rows beneath, the popup menu
 * starts at x 260, and from x 480 come the resizers, enlarged logo and gear marks and a combo box.
 * Most pieces are drawn at a moved origin inside a saved graphics state, so the origin is back at
 * zero for whatever is drawn next.
 */
#include <gtest/gtest.h>

#include "tests/previews/PreviewFile.h"
#include "tests/support/ToolkitTestSupport.h"
#include "tools/common/PngFile.h"

// The toolkit's pieces on one dark sheet (to WHIRLANE_TOOLKIT_PREVIEW, or toolkit-preview.png).
namespace
{
// Width of a knob column and height of the knob row; the lower rows start just below it.
constexpr int cell = 72;

void drawKnobs (juce::Graphics& g)
{
    Tavori::Knob knob;
    knob.setSize (60, 60);
    Tavori::Knob::LookAndFeelLR lr;
    const auto rotary = knob.getRotaryParameters();

    // column keeps counting through both loops. The five painted knobs take columns 0–4, and the
    // three drawn through LookAndFeelLR take 5–7, the last at x 7 × 72 + 6 = 510.
    int column = 0;
    for (const double value : { 0.0, 0.25, 0.5, 0.75, 1.0 })
    {
        knob.setValue (value, juce::dontSendNotification);
        juce::Graphics::ScopedSaveState state (g);
        g.setOrigin (column++ * cell + 6, 6);
        knob.paintEntireComponent (g, false);
    }
    for (const double value : { 0.1, 0.5, 0.9 })
    {
        knob.setValue (value, juce::dontSendNotification);
        juce::Graphics::ScopedSaveState state (g);
        g.setOrigin (column++ * cell + 6, 6);
        // Of the three, only the 0.9 knob is drawn as being dragged. It uses the knob's own rotary
        // start and end angles.
        lr.isDragging = value > 0.8;
        lr.drawRotarySlider (g, 0, 0, 60, 60, (float) value, rotary.startAngleRadians, rotary.endAngleRadians, knob);
    }
}

void drawButtons (juce::Graphics& g)
{
    std::vector<std::unique_ptr<juce::DrawableButton>> buttons;
    buttons.push_back (std::make_unique<Tavori::Button::Logo>());
    buttons.push_back (std::make_unique<Tavori::Button::Hamburger>());
    buttons.push_back (std::make_unique<Tavori::Button::Prev>());
    buttons.push_back (std::make_unique<Tavori::Button::Next>());
    buttons.push_back (std::make_unique<Tavori::Button::Copy>());
    buttons.push_back (std::make_unique<Tavori::Button::Gear>());

    // One 40-pixel row per button, starting at cell + 8. The six columns are off, then on, each as
    // normal, over and down, at 40-pixel steps.
    for (size_t row = 0; row < buttons.size(); ++row)
    {
        auto& button = *buttons[row];
        int column = 0;
        for (const bool on : { false, true })
        {
            button.setToggleState (on, juce::dontSendNotification);
            for (auto* image : { button.getNormalImage(), button.getOverImage(), button.getDownImage() })
            {
                // For example, row 2 at column 4 is drawn at (4 × 40 + 8, 72 + 80 + 8) = (168,
                // 160).
                const juce::Rectangle<float> area ((float) (column++ * 40 + 8), (float) (cell + (int) row * 40 + 8), 28.0f, 28.0f);
                image->drawWithin (g, area, juce::RectanglePlacement::centred, 1.0f);
            }
        }
    }
}

void drawMenu (juce::Graphics& g, Tavori::LookAndFeel& lf)
{
    juce::Graphics::ScopedSaveState state (g);
    // The menu sits right of the button columns, level with the first button row.
    g.setOrigin (260, cell + 8);
    // The background is sized for eight 24-pixel rows (192). The seven items take 6 × 24 + 9 =
    // 153.
    lf.drawPopupMenuBackground (g, 200, 8 * 24);

    const struct
    {
        const char* text;
        bool separator, active, highlighted, ticked, subMenu;
        const char* shortcut;
    } items[] = {
        { "Slow Chorale", false, true, false, true, false, "" },          { "Fast Tremolo", false, true, true, false, false, "" },
        { "Gentle Sweep", false, true, false, false, false, "" },         { "", true, true, false, false, false, "" },
        { "Save Preset...", false, true, false, false, false, "Ctrl+S" }, { "Window Size", false, true, false, false, true, "" },
        { "Not Available", false, false, false, false, false, "" },
    };

    int y = 0;
    for (const auto& item : items)
    {
        // Separators take 9 rows and items 24, and y accumulates them, so each item starts where
        // the last ended.
        const auto height = item.separator ? 9 : 24;
        juce::Graphics::ScopedSaveState rowState (g);
        g.setOrigin (0, y);
        lf.drawPopupMenuItem (g, { 200, height }, item.separator, item.active, item.highlighted, item.ticked, item.subMenu, item.text,
                              item.shortcut, nullptr, nullptr);
        y += height;
    }
}

void drawResizers (juce::Graphics& g, Tavori::LookAndFeel& lf)
{
    int column = 0;
    // The three states are idle, hovered and dragged, at 24-pixel steps from x 480.
    for (const auto& [over, dragging] : { std::pair (false, false), std::pair (true, false), std::pair (true, true) })
    {
        juce::Graphics::ScopedSaveState state (g);
        g.setOrigin (480 + column++ * 24, cell + 8);
        lf.drawCornerResizer (g, 16, 16, over, dragging);
    }

    // The two drawn marks, large enough to judge their shapes.
    Tavori::Button::Logo logo;
    Tavori::Button::Gear gear;
    int index = 0;
    for (auto* image : { logo.getNormalImage(), logo.getOverImage(), logo.getDownImage(), gear.getNormalImage(), gear.getOverImage(),
                         gear.getDownImage() })
    {
        // The marks sit three to a row at 42-pixel steps, logo images on the first row (y cell +
        // 80) and gear images on the second. For example, index 4 lands at (512, cell + 122).
        const juce::Rectangle<float> area ((float) (470 + (index % 3) * 42), (float) (cell + 80 + (index / 3) * 42), 40.0f, 40.0f);
        image->drawWithin (g, area, juce::RectanglePlacement::centred, 1.0f);
        ++index;
    }

    juce::ComboBox box;
    const ToolkitTest::ScopedLookAndFeel uses (box, lf);
    juce::Graphics::ScopedSaveState state (g);
    g.setOrigin (480, cell + 40);
    lf.drawComboBox (g, 100, 24, false, 0, 0, 0, 0, box);
    g.setColour (box.findColour (juce::ComboBox::textColourId));
    g.setFont (lf.getComboBoxFont (box));
    // drawComboBox paints only the box, so the selected text is drawn here with the box's text
    // colour and font.
    g.drawText ("Slow Chorale", juce::Rectangle<int> (100, 24).reduced (6, 0), juce::Justification::centredLeft);
}
} // namespace

TEST (ToolkitPreview, WritesTheSheet)
{
    Tavori::LookAndFeel lf;
    // 600 wide. 72 + 6 × 40 + 16 = 328 high holds the knob row and the six button rows.
    const auto sheet = ToolkitTest::render (
        600, cell + 6 * 40 + 16,
        [&] (juce::Graphics& g) {
            g.fillAll (juce::Colour (0xff101010));
            drawKnobs (g);
            drawButtons (g);
            drawMenu (g, lf);
            drawResizers (g, lf);
        },
        2.0f);

    EXPECT_TRUE (writePng (sheet, previewFile ("WHIRLANE_TOOLKIT_PREVIEW", "toolkit-preview.png")));
}
