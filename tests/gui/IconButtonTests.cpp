/*
 * Checks the Tavori icon buttons through the drawables they hand out. Each kind in iconCases is
 * built fresh by its factory, its normal, over and down images are read in both toggle states, and
 * those drawables are rendered to images whose pixels and alpha are measured. Tests look cases up
 * by name with iconCase, so the table's names must match the ones used below. The checks cover
 * distinct images per state, equal artwork size across states, mouse-state colours, the logo's
 * facets, arrow direction and the gear's teeth.
 */
#include <gtest/gtest.h>

#include "tests/support/ToolkitTestSupport.h"

namespace
{
using Images = std::array<juce::Drawable*, 3>;

// The normal, over and down images the button shows in its current toggle state.
Images imagesOf (const juce::DrawableButton& button)
{
    return { button.getNormalImage(), button.getOverImage(), button.getDownImage() };
}

struct IconCase
{
    const char* name;
    // A factory rather than an instance, so each test starts from a new, untoggled button.
    std::function<std::unique_ptr<juce::DrawableButton>()> make;
    juce::Rectangle<float> bounds; // of the normal image's artwork; every state has its size
};

template <typename ButtonType>
std::unique_ptr<juce::DrawableButton> make()
{
    // Returns the concrete button as a juce::DrawableButton so that every kind fits one table.
    return std::make_unique<ButtonType>();
}

const IconCase iconCases[] = {
    { "Logo", make<Tavori::Button::Logo>, { 0.0f, 0.0f, 30.0f, 30.0f } },
    { "Hamburger", make<Tavori::Button::Hamburger>, { 0.005f, 0.0f, 19.99f, 20.0f } },
    { "Prev", make<Tavori::Button::Prev>, { 0.971f, 0.0f, 10.058f, 14.0f } },
    { "Next", make<Tavori::Button::Next>, { 0.971f, 0.0f, 10.058f, 14.0f } },
    { "Copy", make<Tavori::Button::Copy>, { 0.971f, 0.0f, 10.058f, 14.0f } },
    { "Gear", make<Tavori::Button::Gear>, { 0.0f, 0.0f, 30.0f, 30.0f } },
};

const IconCase& iconCase (const char* name)
{
    for (const auto& c : iconCases)
        if (juce::String (c.name) == name)
            return c;
    // An unknown name stops here in a debug build and otherwise falls back to the first case,
    // Logo.
    jassertfalse;
    return iconCases[0];
}

// Alpha mass of the left and right halves of an image.
std::pair<double, double> leftAndRightArea (const juce::Image& image)
{
    // Pixels left of the middle count toward the first value and those right of it toward the
    // second; in the 28 pixel renders below, the middle is 14.
    const auto middle = (float) image.getWidth() / 2.0f;
    return { ToolkitTest::coveredArea (image, [=] (float x, float) { return x < middle; }),
             ToolkitTest::coveredArea (image, [=] (float x, float) { return x > middle; }) };
}
} // namespace

TEST (TavoriIconButtons, EveryStateHasItsOwnImage)
{
    for (const auto& c : iconCases)
    {
        SCOPED_TRACE (c.name);
        const auto button = c.make();
        EXPECT_EQ (button->getStyle(), juce::DrawableButton::ImageFitted);

        const auto off = imagesOf (*button);
        // Toggling switches all three getters to their on images.
        button->setToggleState (true, juce::dontSendNotification);
        const auto on = imagesOf (*button);

        for (size_t i = 0; i < off.size(); ++i)
        {
            ASSERT_NE (off[i], nullptr);
            ASSERT_NE (on[i], nullptr);
            // Not a fallback to the normal image, nor the off image reused.
            EXPECT_TRUE (i == 0 || off[i] != off[0]);
            EXPECT_TRUE (i == 0 || on[i] != on[0]);
            // Each on image differs from the off image in the same slot.
            EXPECT_NE (on[i], off[i]);
        }

        // Only the normal image's origin is compared; size is checked for all six images below.
        // For example, the arrow artwork starts 0.971 units in and is 10.058 wide.
        const auto normal = off[0]->getDrawableBounds();
        EXPECT_NEAR (normal.getX(), c.bounds.getX(), 0.01f);
        EXPECT_NEAR (normal.getY(), c.bounds.getY(), 0.01f);

        // The button fits each image's bounds into itself: a state with other bounds would jump.
        for (auto* image : { off[0], off[1], off[2], on[0], on[1], on[2] })
        {
            EXPECT_NEAR (image->getDrawableBounds().getWidth(), c.bounds.getWidth(), 0.01f);
            EXPECT_NEAR (image->getDrawableBounds().getHeight(), c.bounds.getHeight(), 0.01f);
        }
    }
}

TEST (TavoriIconButtons, GreyWhiteAndFaintGreyByMouseState)
{
    const auto grey = Tavori::Colours::graniteGray;
    // Indexed like imagesOf: normal is granite grey, over is white, and down is the same grey at
    // 40 % alpha, in both toggle states.
    const juce::Colour expected[] = { grey, juce::Colours::white, grey.withAlpha (0.4f) };

    for (const auto& c : iconCases)
    {
        // The logo is multicoloured and has its own test.
        if (juce::String (c.name) == "Logo")
            continue;

        SCOPED_TRACE (c.name);
        const auto button = c.make();
        for (const bool toggled : { false, true })
        {
            button->setToggleState (toggled, juce::dontSendNotification);
            const auto images = imagesOf (*button);
            for (size_t i = 0; i < images.size(); ++i)
            {
                SCOPED_TRACE (juce::String ("image ") + juce::String ((int) i) + (toggled ? " on" : " off"));
                // The most opaque pixel of a 60 pixel render stands for the icon's colour, so
                // faint antialiased edges do not count.
                const auto image = ToolkitTest::renderDrawable (*images[i], 60);
                EXPECT_TRUE (ToolkitTest::coloursMatch (ToolkitTest::mostOpaquePixel (image), expected[i]));
            }
        }
    }
}

// The bar's logo is the about box's mark: each facet in the strip's finished colour, lit
// under the mouse, darker and 12 % smaller about the same centre while pressed.
TEST (TavoriIconButtons, LogoIsTheAboutBoxMark)
{
    const auto button = iconCase ("Logo").make();
    const auto images = imagesOf (*button);
    const auto normal = ToolkitTest::renderDrawable (*images[0], 60);
    const auto over = ToolkitTest::renderDrawable (*images[1], 60);
    const auto down = ToolkitTest::renderDrawable (*images[2], 60);

    // Frame units to the 60 pixel render: the mark is 22 of the button's 30 pixels wide.
    const auto toRender = [] (juce::Point<float> p) {
        // Worked: the frame centre (120, 120) lands on (15, 15) in the 30-unit button and on (30,
        // 30) in the render, and a point 100 units to its right moves 100 x 0.15 x 2 = 30 pixels.
        return ((p - juce::Point<float> (120.0f, 120.0f)) * 0.15f + juce::Point<float> (15.0f, 15.0f)) * 2.0f;
    };
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE (i);
        const auto quad = Tavori::LogoMark::facet (i);
        // The mean of the facet's four corners is the one pixel sampled for its colour.
        const auto centre = toRender ((quad[0] + quad[1] + quad[2] + quad[3]) / 4.0f).toInt();
        const auto expected = Tavori::LogoMark::facetColours[(size_t) i];
        EXPECT_TRUE (ToolkitTest::coloursMatch (normal.getPixelAt (centre.x, centre.y), expected));
        // At that pixel, over is brighter and down darker than the facet's colour.
        EXPECT_GT (over.getPixelAt (centre.x, centre.y).getBrightness(), expected.getBrightness());
        EXPECT_LT (down.getPixelAt (centre.x, centre.y).getBrightness(), expected.getBrightness());
    }

    const auto normalBounds = ToolkitTest::paintedBounds (normal).toFloat();
    // About 44 pixels: the 22-pixel mark doubled by the 60 pixel render.
    EXPECT_NEAR (normalBounds.getWidth(), 45.0f, 1.5f);
    // Shrinking each side by 12 % scales the area by 0.88 x 0.88 = 0.7744, so covered area is
    // compared rather than width.
    EXPECT_NEAR (ToolkitTest::coveredArea (down) / ToolkitTest::coveredArea (normal), 0.88 * 0.88, 0.03);
    const auto downBounds = ToolkitTest::paintedBounds (down).toFloat();
    // The two centres agree within 1.5 pixels, so the shrink is about the centre and not a corner.
    EXPECT_NEAR (downBounds.getCentreX(), normalBounds.getCentreX(), 1.5f);
    EXPECT_NEAR (downBounds.getCentreY(), normalBounds.getCentreY(), 1.5f);
}

TEST (TavoriIconButtons, ArrowDirections)
{
    const struct
    {
        const char* name;
        bool toggled;
        bool pointsLeft;
    } cases[] = {
        { "Prev", false, true },
        { "Prev", true, true },
        { "Next", false, false },
        { "Next", true, false },
        { "Copy", false, false },
        // Toggled on, the copy button shows the other direction.
        { "Copy", true, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.name) + (c.toggled ? " on" : " off"));
        const auto button = iconCase (c.name).make();
        button->setToggleState (c.toggled, juce::dontSendNotification);
        for (auto* drawable : imagesOf (*button))
        {
            // Rendered at 28 pixels, so the halves split at x = 14.
            const auto [left, right] = leftAndRightArea (ToolkitTest::renderDrawable (*drawable, 28));
            // The tip is the lighter half.
            EXPECT_EQ (left > right, ! c.pointsLeft);
        }
    }
}

TEST (TavoriIconButtons, GearHasEightTeethAndTurnsHalfAToothUnderTheMouse)
{
    const auto button = iconCase ("Gear").make();
    const auto images = imagesOf (*button);

    // The artwork is 30 x 30, so drawn at 120 pixels one unit is four pixels.
    const auto covered = [] (const juce::Image& image, float radius, float degrees) {
        const auto angle = juce::degreesToRadians (degrees);
        return image.getPixelAt ((int) (4.0f * (15.0f + radius * std::sin (angle))), (int) (4.0f * (15.0f - radius * std::cos (angle))))
                   .getAlpha()
            > 0;
    };

    const struct
    {
        const char* state;
        juce::Drawable* drawable;
        float firstTooth;
    } cases[] = { { "normal", images[0], 0.0f }, { "over", images[1], 22.5f }, { "down", images[2], 0.0f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.state);
        const auto image = ToolkitTest::renderDrawable (*c.drawable, 120);
        for (int k = 0; k < 8; ++k)
        {
            SCOPED_TRACE (k);
            const auto tooth = c.firstTooth + 45.0f * (float) k;
            // At radius 10 a tooth is solid and the point 22.5 degrees further on is a gap; radius
            // 6 is the solid body and radius 2 the open centre.
            EXPECT_TRUE (covered (image, 10.0f, tooth));
            EXPECT_FALSE (covered (image, 10.0f, tooth + 22.5f));
            EXPECT_TRUE (covered (image, 6.0f, tooth));
            EXPECT_FALSE (covered (image, 2.0f, tooth));
        }
    }
}

TEST (TavoriIconButtons, ToggledButtonPaintsNoBackground)
{
    Tavori::LookAndFeel lf;
    Tavori::Button::Copy button;
    // Applies lf to the button for this scope only.
    const ToolkitTest::ScopedLookAndFeel uses (button, lf);
    button.setBounds (0, 0, 40, 40);
    button.setToggleState (true, juce::dontSendNotification);

    const auto image = ToolkitTest::snapshot (button);
    // The corners stay transparent even when toggled on, while more than 100 pixels of icon are
    // painted.
    EXPECT_EQ (image.getPixelAt (1, 1).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (38, 38).getAlpha(), 0);
    EXPECT_GT (ToolkitTest::coveredArea (image), 100.0);
}
