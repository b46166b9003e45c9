/*
 * Checks the plug-in's look and feel against JUCE, covering the four embedded Open Sans faces, the
 * font each text hook returns, the colours written into JUCE colour ids, and what each drawing
 * override puts on screen. The painting tests draw through render into an image of a given size,
 * optionally scaled. They then count, compare or measure its pixels with the ToolkitTest helpers.
 * The popup menu tests describe each item with the chained MenuItem builder and paint it through
 * renderItem. Expected positions are worked out from the font height, the 1-pixel border and the
 * side inset, so a change to any of them shows up as a moved box.
 */
#include <gtest/gtest.h>

#include "tests/support/ToolkitTestSupport.h"

using ToolkitTest::render;

namespace
{
// Family name that every embedded face and every font hook must report; only the style string
// tells the four weights apart.
const juce::String openSans { "Open Sans" };
} // namespace

TEST (TavoriFonts, TypefacesAreTheEmbeddedFaces)
{
    // One embedded face: the loaded typeface, its raw bytes, their compiled-in length, the style
    // it must report and the byte count the font file is expected to have.
    struct Case
    {
        juce::Typeface::Ptr typeface;
        const char* data;
        int size;
        const char* style;
        int fileBytes;
    };
    const Case cases[] = {
        { Tavori::Fonts::OpenSansMedium, Tavori::Fonts::OpenSansMedium_ttf, Tavori::Fonts::OpenSansMedium_ttfSize, "Medium", 129948 },
        { Tavori::Fonts::OpenSansRegular, Tavori::Fonts::OpenSansRegular_ttf, Tavori::Fonts::OpenSansRegular_ttfSize, "Regular", 129796 },
        { Tavori::Fonts::OpenSansSemiBold, Tavori::Fonts::OpenSansSemiBold_ttf, Tavori::Fonts::OpenSansSemiBold_ttfSize, "SemiBold",
          129716 },
        { Tavori::Fonts::OpenSansBold, Tavori::Fonts::OpenSansBold_ttf, Tavori::Fonts::OpenSansBold_ttfSize, "Bold", 129784 },
    };

    for (const auto& c : cases)
    {
        // Names the weight in any failure message, since all four cases share the same assertions.
        SCOPED_TRACE (c.style);
        // An ASSERT ends the whole test, not just this case, because every check below
        // dereferences the typeface.
        ASSERT_NE (c.typeface, nullptr);
        EXPECT_EQ (c.typeface->getName(), openSans);
        EXPECT_EQ (c.typeface->getStyle(), juce::String (c.style));
        // The compiled-in length must equal the file's known size, which catches data that was cut
        // short or swapped for another file.
        EXPECT_EQ (c.size, c.fileBytes);
        // TrueType data starts with the sfnt version 1.0.
        EXPECT_EQ (juce::ByteOrder::bigEndianInt (c.data), 0x00010000u);
        // A positive width shows the face really yields glyph advances, not only a name and a
        // style.
        EXPECT_GT (c.typeface->getStringWidth ("Whirlane"), 0.0f);
    }
}

// Every text hook must return Open Sans. General text uses SemiBold at height 14 with 0.05 extra
// kerning, and text button captions use Bold at 17 without kerning.
TEST (TavoriLookAndFeel, TextHooksUseTheEmbeddedFaces)
{
    Tavori::LookAndFeel lf;
    juce::ComboBox box;
    juce::Label label;
    juce::Slider slider;
    // Two buttons of very different heights, 40 and 10, so a caption font that scaled with the
    // button would give two different heights.
    juce::TextButton tall, flat;
    tall.setSize (80, 40);
    flat.setSize (80, 10);

    struct Case
    {
        const char* hook;
        juce::Font font;
        const char* style;
        float height;
        float kerning;
    };
    const Case cases[] = {
        { "common", lf.getCommonFont(), "SemiBold", 14.0f, 0.05f },
        { "combo box", lf.getComboBoxFont (box), "SemiBold", 14.0f, 0.05f },
        { "popup menu", lf.getPopupMenuFont(), "SemiBold", 14.0f, 0.05f },
        { "label", lf.getLabelFont (label), "SemiBold", 14.0f, 0.05f },
        { "slider popup", lf.getSliderPopupFont (slider), "SemiBold", 14.0f, 0.05f },
        // The caption does not follow the button's height.
        { "tall text button", lf.getTextButtonFont (tall, tall.getHeight()), "Bold", 17.0f, 0.0f },
        { "flat text button", lf.getTextButtonFont (flat, flat.getHeight()), "Bold", 17.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.hook);
        EXPECT_EQ (c.font.getTypefaceName(), openSans);
        EXPECT_EQ (c.font.getTypefaceStyle(), juce::String (c.style));
        EXPECT_FLOAT_EQ (c.font.getHeight(), c.height);
        EXPECT_FLOAT_EQ (c.font.getExtraKerningFactor(), c.kerning);
    }
}

// Checks the exact ARGB that the look and feel writes into JUCE colour ids, then checks that a
// sample of ids it leaves alone still match a default LookAndFeel_V4.
TEST (TavoriLookAndFeel, PaletteReachesJuceColourIds)
{
    const Tavori::LookAndFeel lf;

    struct Case
    {
        const char* name;
        int colourId;
        juce::uint32 argb;
    };
    const Case written[] = {
        { "combo box background", juce::ComboBox::backgroundColourId, 0xff2a2a2a },
        { "combo box text", juce::ComboBox::textColourId, 0xffd2d1d1 },
        { "menu background", juce::PopupMenu::backgroundColourId, 0xff171717 },
        { "menu text", juce::PopupMenu::textColourId, 0xffa5a4a4 },
        { "menu highlight", juce::PopupMenu::highlightedBackgroundColourId, 0x1aa5a4a4 },
        { "toggled icon background", juce::DrawableButton::backgroundOnColourId, 0x00000000 },
        { "label text", juce::Label::textColourId, 0xffa5a4a4 },
        { "editing label", juce::Label::backgroundWhenEditingColourId, 0x1aa5a4a4 },
        { "editor focus outline", juce::TextEditor::focusedOutlineColourId, 0x00000000 },
        { "slider background", juce::Slider::backgroundColourId, 0x26a5a4a4 },
        { "slider track", juce::Slider::trackColourId, 0x80a5a4a4 },
        { "bubble background", juce::BubbleComponent::backgroundColourId, 0xff000000 },
        { "bubble outline", juce::BubbleComponent::outlineColourId, 0xff000000 },
        { "tooltip text", juce::TooltipWindow::textColourId, 0xffc3c2c2 },
        { "list background", juce::ListBox::backgroundColourId, 0xaa212121 },
    };
    for (const auto& c : written)
    {
        SCOPED_TRACE (c.name);
        EXPECT_EQ (lf.findColour (c.colourId).getARGB(), c.argb);
    }

    // Everything else keeps the dark scheme of JUCE's own look.
    const juce::LookAndFeel_V4 plain;
    // Each untouched id is compared with a default-constructed LookAndFeel_V4; std::hex prints a
    // failing id in the hexadecimal form JUCE's colour id enums use.
    for (const int untouched : { (int) juce::TextButton::textColourOnId, (int) juce::TextButton::buttonColourId,
                                 (int) juce::ComboBox::outlineColourId, (int) juce::PopupMenu::headerTextColourId,
                                 (int) juce::DrawableButton::backgroundColourId, (int) juce::ResizableWindow::backgroundColourId })
        EXPECT_EQ (lf.findColour (untouched), plain.findColour (untouched)) << std::hex << untouched;
}

// No shadow object is created for any component, and the two placement flags are ORed so a
// slider's value bubble may go on either side.
TEST (TavoriLookAndFeel, NoDropShadowsAndValueBubblesAboveOrBelow)
{
    Tavori::LookAndFeel lf;
    juce::Component window;
    juce::Slider slider;

    EXPECT_EQ (lf.createDropShadowerForComponent (window), nullptr);
    EXPECT_EQ (lf.getSliderPopupPlacement (slider), juce::BubbleComponent::above | juce::BubbleComponent::below);
}

// Each paint must cover the whole 40 x 20 image in a single colour. The combo box is drawn at
// exactly the rendered size, and the button background must paint nothing at all.
TEST (TavoriLookAndFeel, FlatFills)
{
    Tavori::LookAndFeel lf;
    juce::ComboBox plainBox, redBox;
    // Attaches lf to both boxes for the scope so drawComboBox reads their colour ids through it;
    // redBox then sets the background on the component itself, which findColour prefers over the
    // look and feel.
    const ToolkitTest::ScopedLookAndFeel plainUses (plainBox, lf), redUses (redBox, lf);
    redBox.setColour (juce::ComboBox::backgroundColourId, juce::Colours::red);
    juce::TextButton button;

    struct Case
    {
        const char* name;
        std::function<void (juce::Graphics&)> paint;
        juce::Colour expected;
    };
    const Case cases[] = {
        // Square corners, no outline and no arrow: one colour from edge to edge.
        { "combo box", [&] (juce::Graphics& g) { lf.drawComboBox (g, 40, 20, false, 20, 0, 20, 20, plainBox); },
          juce::Colour (0xff2a2a2a) },
        { "combo box with its own colour", [&] (juce::Graphics& g) { lf.drawComboBox (g, 40, 20, true, 20, 0, 20, 20, redBox); },
          juce::Colours::red },
        { "button background", [&] (juce::Graphics& g) { lf.drawButtonBackground (g, button, juce::Colours::red, true, true); },
          juce::Colours::transparentBlack },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto image = render (40, 20, c.paint);
        // Counts every mismatching pixel rather than stopping at the first, so a failure shows how
        // much of the area is off.
        int wrong = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                wrong += image.getPixelAt (x, y).getARGB() != c.expected.getARGB() ? 1 : 0;
        EXPECT_EQ (wrong, 0);
    }
}

// Menus open over dark artwork: an edge on all four sides, the menu grey inside, and a
// shade towards the bottom and right edges.
TEST (TavoriLookAndFeel, MenuBackgroundHasAnEdgeAndAShade)
{
    Tavori::LookAndFeel lf;
    const int w = 120, h = 80;
    const auto image = render (w, h, [&] (juce::Graphics& g) { lf.drawPopupMenuBackground (g, w, h); });
    // Expected edge pixel: the menu fill with the edge colour laid over it.
    const auto edge = Tavori::Colours::menu.overlaidWith (Tavori::LookAndFeel::menuEdgeColour());

    // One pixel on each of the four edges, taken halfway or a third along, must match that edge
    // colour within a tolerance of 40.
    for (const auto& p : { juce::Point<int> (w / 2, 0), { 0, h / 2 }, { w / 3, h - 1 }, { w - 1, h / 3 } })
        EXPECT_TRUE (ToolkitTest::coloursMatch (image.getPixelAt (p.x, p.y), edge, 40)) << p.toString();
    // The edge must be lighter than the menu fill by more than 0.2 brightness so it shows against
    // dark artwork.
    EXPECT_GT (edge.getBrightness(), Tavori::Colours::menu.getBrightness() + 0.2f);

    // A point a third of the way in is clear of both edge and shade and must be exactly the menu
    // colour.
    EXPECT_EQ (image.getPixelAt (w / 3, h / 3), Tavori::Colours::menu);
    // One pixel inside the bottom edge, and on the next line one pixel inside the right edge, the
    // shade makes the fill darker than the plain menu grey.
    EXPECT_LT (image.getPixelAt (w / 3, h - 2).getBrightness(), Tavori::Colours::menu.getBrightness());
    EXPECT_LT (image.getPixelAt (w - 2, h / 3).getBrightness(), Tavori::Colours::menu.getBrightness());
}

namespace
{
// A 10 x 10 blue square: a menu icon with a known footprint.
std::unique_ptr<juce::Drawable> squareIcon()
{
    auto icon = std::make_unique<juce::DrawablePath>();
    juce::Path square;
    square.addRectangle (0.0f, 0.0f, 10.0f, 10.0f);
    icon->setPath (square);
    icon->setFill (juce::Colours::blue);
    return icon;
}

// Chained builder for one drawPopupMenuItem call: each setter changes one argument and returns
// *this, so a case reads as MenuItem().ticked().withIcon (...). The defaults describe an active,
// unhighlighted, text-less 200 x 24 item at scale 1.
struct MenuItem
{
    MenuItem& size (int w, int h)
    {
        width = w;
        height = h;
        return *this;
    }
    MenuItem& separator()
    {
        isSeparator = true;
        return *this;
    }
    MenuItem& inactive()
    {
        isActive = false;
        return *this;
    }
    MenuItem& highlighted (bool h = true)
    {
        isHighlighted = h;
        return *this;
    }
    MenuItem& ticked()
    {
        isTicked = true;
        return *this;
    }
    MenuItem& withText (const juce::String& t)
    {
        text = t;
        return *this;
    }
    MenuItem& withIcon (const juce::Drawable* d)
    {
        icon = d;
        return *this;
    }
    MenuItem& scaled (float s)
    {
        scale = s;
        return *this;
    }

    int width = 200;
    int height = 24;
    bool isSeparator = false;
    bool isActive = true;
    bool isHighlighted = false;
    bool isTicked = false;
    juce::String text;
    // Not owned: the caller keeps the Drawable alive for as long as the item is rendered.
    const juce::Drawable* icon = nullptr;
    float scale = 1.0f;
};

// Paints the item into an image of its own size at its scale; the sub-menu flag, shortcut text and
// custom text colour are always off.
juce::Image renderItem (Tavori::LookAndFeel& lf, const MenuItem& item)
{
    return render (
        item.width, item.height,
        [&] (juce::Graphics& g) {
            lf.drawPopupMenuItem (g, { item.width, item.height }, item.isSeparator, item.isActive, item.isHighlighted, item.isTicked, false,
                                  item.text, {}, item.icon, nullptr);
        },
        item.scale);
}
} // namespace

// A ticked item with an icon must draw exactly what the same item draws without the tick, while a
// tick alone still leaves a visible mark.
TEST (TavoriPopupMenuItem, AnIconReplacesTheTick)
{
    Tavori::LookAndFeel lf;
    const auto icon = squareIcon();

    const auto iconAndTick = renderItem (lf, MenuItem().ticked().withIcon (icon.get()));
    const auto iconOnly = renderItem (lf, MenuItem().withIcon (icon.get()));
    const auto tickOnly = renderItem (lf, MenuItem().ticked());

    EXPECT_TRUE (ToolkitTest::sameImage (iconAndTick, iconOnly));
    EXPECT_GT (ToolkitTest::coveredArea (tickOnly), 5.0);
    // For the default 200-pixel item the icon sits at 1 + 5 + 2 = 8 across and (24 - 10) / 2 = 7
    // down, so pixel (10, 12) falls inside the blue square.
    EXPECT_EQ (iconAndTick.getPixelAt (10, 12), juce::Colours::blue);
}

TEST (TavoriPopupMenuItem, SideInsetIsAtMostFivePixels)
{
    Tavori::LookAndFeel lf;
    const auto icon = squareIcon();

    // The icon column starts after the 1-pixel border and the side inset; the
    // 10-pixel icon sits centred in a column as wide as the 14-pixel font.
    const struct
    {
        int width;
        int inset;
    } cases[] = { { 40, 2 }, { 60, 3 }, { 99, 4 }, { 100, 5 }, { 300, 5 } };

    // The expected insets fit the item width divided by 20, rounded down and capped at 5: 40 gives
    // 2, 99 gives 4, and 100 and 300 both give 5.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.width);
        const auto image = renderItem (lf, MenuItem().size (c.width, 24).withIcon (icon.get()));
        // For width 40 the painted box starts at 1 + 2 + 2 = 5 across and at y 7, the 10-pixel
        // icon being centred in the 24-pixel row.
        EXPECT_EQ (ToolkitTest::paintedBounds (image), juce::Rectangle<int> (1 + c.inset + 2, 7, 10, 10));
    }
}

TEST (TavoriPopupMenuItem, TheChosenEntryGetsAPlaySymbol)
{
    Tavori::LookAndFeel lf;
    const auto image = renderItem (lf, MenuItem().ticked());
    const auto bounds = ToolkitTest::paintedBounds (image);

    // Centred at (0.75 x 14, 0.55 x 22) from the item's origin, radius 0.2 x 22.
    EXPECT_NEAR (bounds.toFloat().getCentreY(), 12.1f, 1.0f);
    // The symbol is a right-pointing triangle of radius 4.4 around x = 10.5. Its tip lies a full
    // radius ahead at 14.9 and its back edge about half a radius behind, near 8.2, each with a
    // pixel of antialiasing slack.
    EXPECT_NEAR ((float) bounds.getX(), 10.5f - 2.3f, 1.0f);
    EXPECT_NEAR ((float) bounds.getRight(), 10.5f + 4.4f, 1.0f);

    // Pointing right: the left edge is tall, the tip is a point.
    const auto columnArea = [&] (int x) { return ToolkitTest::coveredArea (image, [x] (float px, float) { return (int) px == x; }); };
    EXPECT_GT (columnArea (bounds.getX() + 1), 5.0);
    EXPECT_LT (columnArea (bounds.getRight() - 1), 1.5);
}

// Highlighting lays a faint wash inside the border and turns the text white, but only for an
// active item. An inactive item keeps grey text at half alpha with no wash, even under the mouse.
TEST (TavoriPopupMenuItem, HighlightAndDimming)
{
    Tavori::LookAndFeel lf;
    const auto grey = Tavori::Colours::graniteGray;

    struct Case
    {
        const char* name;
        bool isHighlighted;
        bool isActive;
        int backgroundAlpha;
        juce::Colour text;
    };
    const Case cases[] = {
        { "plain", false, true, 0, grey },
        { "highlighted", true, true, 26, juce::Colours::white },
        { "inactive", false, false, 0, grey.withMultipliedAlpha (0.5f) },
        { "inactive under the mouse", true, false, 0, grey.withMultipliedAlpha (0.5f) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Drawn four times larger, so the letter's stems cover whole pixels.
        MenuItem item;
        if (! c.isActive)
            item.inactive();
        const auto image = renderItem (lf, item.highlighted (c.isHighlighted).withText ("HH").scaled (4.0f));

        // At scale 4 the 1-pixel border is 4 image pixels wide, so (2, 2) lies in it and (8, 8)
        // lies just inside the background. There the wash alpha must be 26 of 255 when highlighted
        // and 0 otherwise.
        EXPECT_EQ (image.getPixelAt (2, 2).getAlpha(), 0) << "outside the 1-pixel border";
        EXPECT_NEAR (image.getPixelAt (8, 8).getAlpha(), c.backgroundAlpha, 1);

        // The most opaque pixel lies inside a letter stem, so it carries the text colour without
        // any antialiasing blend.
        EXPECT_TRUE (ToolkitTest::coloursMatch (ToolkitTest::mostOpaquePixel (image), c.text));
    }
}

TEST (TavoriPopupMenuItem, SeparatorIsOneFaintLine)
{
    Tavori::LookAndFeel lf;
    const auto image = renderItem (lf, MenuItem().size (100, 9).separator());

    // In a 100 x 9 row the line is one pixel high at y = 9 / 2 = 4, inset 5 pixels at each end, so
    // it spans x 5 to 94.
    EXPECT_EQ (ToolkitTest::paintedBounds (image), juce::Rectangle<int> (5, 4, 90, 1));
    EXPECT_TRUE (ToolkitTest::coloursMatch (image.getPixelAt (50, 4), Tavori::Colours::graniteGray.withAlpha (0.3f)));
}

// Six rounded squares form a staircase that fills the lower-right triangle of a 3 x 3 grid, with
// the whole drawing scaled to 0.8 of the 16-pixel area.
TEST (TavoriCornerResizer, StaircaseOfSixSquaresAt16Pixels)
{
    Tavori::LookAndFeel lf;
    const auto image = render (16, 16, [&] (juce::Graphics& g) { lf.drawCornerResizer (g, 16, 16, false, true); });

    // Squares of (16 - 2 phi) / 3 = 4.25 with gaps of phi, all scaled by 0.8.
    const auto side = 0.8f * (16.0f - 2.0f * Tavori::phi<float>) / 3.0f;
    // Three squares and two gaps span 3 x side + 2 x 0.8 phi = 0.8 x 16 = 12.8 pixels whatever phi
    // is, which rounds out to the 13-pixel painted bounds checked below.
    const auto step = side + 0.8f * Tavori::phi<float>;
    // Each square has four corners of radius 0.8, and each corner loses a square minus a quarter
    // circle, giving (4 - pi) x 0.8 x 0.8, about 0.55 pixels per square.
    const auto roundedCornerLoss = (4.0f - juce::MathConstants<float>::pi) * 0.8f * 0.8f;
    // Row by row from the top: one square at the right, then two, then three, so the steps climb
    // towards the top-right corner.
    const bool filled[3][3] = { { false, false, true }, { false, true, true }, { true, true, true } };

    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            SCOPED_TRACE (juce::String (row) + "," + juce::String (column));
            const auto cell = juce::Rectangle<float> ((float) column * step, (float) row * step, side, side);
            // Coverage is summed over the cell widened by half a pixel on each side so that
            // antialiased edge pixels are counted.
            const auto area = ToolkitTest::coveredArea (image, [&] (float x, float y) { return cell.expanded (0.5f).contains (x, y); });
            EXPECT_NEAR (area, filled[row][column] ? side * side - roundedCornerLoss : 0.0, 0.3);
        }

    // The scaling leaves the right and bottom edges clear.
    EXPECT_EQ (ToolkitTest::paintedBounds (image), juce::Rectangle<int> (0, 0, 13, 13));
}

// Dragging wins over hover: a drag paints the accent colour whether or not the mouse is over the
// corner. Hover alone gives full grey, and idle gives grey at 0.3 alpha.
TEST (TavoriCornerResizer, ColourFollowsTheMouse)
{
    Tavori::LookAndFeel lf;
    const auto grey = Tavori::Colours::graniteGray;

    const struct
    {
        const char* name;
        bool isMouseOver;
        bool isMouseDragging;
        juce::Colour expected;
    } cases[] = {
        { "idle", false, false, grey.withAlpha (0.3f) },
        { "under the mouse", true, false, grey },
        { "dragged", true, true, Tavori::Colours::fuego },
        { "dragged from outside", false, true, Tavori::Colours::fuego },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto image = render (16, 16, [&] (juce::Graphics& g) { lf.drawCornerResizer (g, 16, 16, c.isMouseOver, c.isMouseDragging); });
        // A pixel well inside the top square.
        EXPECT_TRUE (ToolkitTest::coloursMatch (image.getPixelAt (11, 1), c.expected));
    }
}

// The caption uses the button's textColourOnId when toggled on but the palette grey when off;
// disabling halves the alpha in either state.
TEST (TavoriLookAndFeel, TextButtonCaptionColours)
{
    Tavori::LookAndFeel lf;
    juce::TextButton button ("AB");
    const ToolkitTest::ScopedLookAndFeel uses (button, lf);
    button.setBounds (0, 0, 60, 30);
    button.setColour (juce::TextButton::textColourOnId, juce::Colours::red);
    const auto grey = Tavori::Colours::graniteGray;

    const struct
    {
        const char* name;
        bool isOn;
        bool isEnabled;
        juce::Colour expected;
    } cases[] = {
        { "off", false, true, grey },
        { "on", true, true, juce::Colours::red },
        { "off, disabled", false, false, grey.withMultipliedAlpha (0.5f) },
        { "on, disabled", true, false, juce::Colours::red.withMultipliedAlpha (0.5f) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        button.setToggleState (c.isOn, juce::dontSendNotification);
        button.setEnabled (c.isEnabled);
        // Rendered at scale 4 so letter stems cover whole pixels and the most opaque pixel carries
        // the pure caption colour.
        const auto image = render (
            60, 30, [&] (juce::Graphics& g) { lf.drawButtonText (g, button, false, false); }, 4.0f);

        EXPECT_TRUE (ToolkitTest::coloursMatch (ToolkitTest::mostOpaquePixel (image), c.expected));
    }
}
