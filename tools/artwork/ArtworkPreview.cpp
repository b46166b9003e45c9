/*
 * Puts the rendered background, fader handle and switch strip together as the editor would show
 * them. renderFullSize draws the background, one handle in each fader slot at previewValue and the
 * switch frame switchOnFrame in switchBounds. render halves that result by averaging 2 x 2 blocks
 * to reach base size. renderSwitchStates lines up every frame of the strip, each over the
 * background patch it covers.
 */
#include "tools/artwork/ArtworkPreview.h"

#include "tools/artwork/ArtworkLayout.h"

namespace
{
// Value 1 puts the handle at the top of its travel and 0 at the bottom; 0.5 is mid travel.
constexpr double previewValue = 0.5;
// Index into the vertically stacked strip; its frame is read from y = index times the frame
// height.
constexpr int switchOnFrame = 2;
} // namespace

ArtworkPreview::ArtworkPreview (const juce::Image& b, const juce::Image& s, const juce::Image& h)
    : background (b), switchStrip (s), handle (h)
{
}

juce::Image ArtworkPreview::render() const
{
    return halve (renderFullSize());
}

// The handle goes where the fader puts it for the value; the switch frame is copied 1:1.
juce::Image ArtworkPreview::renderFullSize() const
{
    juce::Image image (juce::Image::RGB, background.getWidth(), background.getHeight(), true);
    juce::Graphics g (image);
    g.drawImageAt (background, 0, 0);

    // The spare height is faderHeight minus the handle's height, scaled by (1 - value). Value 1
    // gives 0 (top), value 0 gives the whole spare height, and 0.5 gives half of it.
    const int handleY = juce::roundToInt ((ArtworkLayout::faderHeight - handle.getHeight()) * (1.0 - previewValue));
    for (const auto& slot : ArtworkLayout::faderSlots)
        g.drawImageAt (handle, slot.x, ArtworkLayout::faderTop + handleY);

    const auto frame = ArtworkLayout::switchBounds;
    // The source rectangle is the chosen frame's row in the strip, and the destination is
    // switchBounds, so nothing is scaled.
    g.drawImage (switchStrip, frame.getX(), frame.getY(), frame.getWidth(), frame.getHeight(), 0, switchOnFrame * frame.getHeight(),
                 frame.getWidth(), frame.getHeight());
    return image;
}

juce::Image ArtworkPreview::renderSwitchStates() const
{
    const auto frame = ArtworkLayout::switchBounds;
    juce::Image image (juce::Image::RGB, frame.getWidth() * ArtworkLayout::switchFrames, frame.getHeight(), true);
    juce::Graphics g (image);
    for (int index = 0; index < ArtworkLayout::switchFrames; ++index)
    {
        const int x = index * frame.getWidth();
        // The background patch goes down first so that any see-through pixels of the frame show
        // the plate, as in the editor.
        g.drawImage (background, x, 0, frame.getWidth(), frame.getHeight(), frame.getX(), frame.getY(), frame.getWidth(),
                     frame.getHeight());
        g.drawImage (switchStrip, x, 0, frame.getWidth(), frame.getHeight(), 0, index * frame.getHeight(), frame.getWidth(),
                     frame.getHeight());
    }
    return image;
}

// Averages each 2 x 2 block, which is what a good half-size scaling comes to.
juce::Image ArtworkPreview::halve (const juce::Image& image)
{
    // Integer division drops the last column or row of an odd-sized image.
    juce::Image half (juce::Image::RGB, image.getWidth() / 2, image.getHeight() / 2, false);
    const juce::Image::BitmapData source (image, juce::Image::BitmapData::readOnly);
    juce::Image::BitmapData target (half, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < half.getHeight(); ++y)
    {
        for (int x = 0; x < half.getWidth(); ++x)
        {
            int red = 0, green = 0, blue = 0;
            for (int dy = 0; dy < 2; ++dy)
            {
                for (int dx = 0; dx < 2; ++dx)
                {
                    const auto colour = source.getPixelColour (2 * x + dx, 2 * y + dy);
                    red += colour.getRed();
                    green += colour.getGreen();
                    blue += colour.getBlue();
                }
            }
            // Adding 2 before dividing rounds to the nearest value, so a sum of 10 gives 3 rather
            // than 2. Alpha is not averaged.
            target.setPixelColour (
                x, y, juce::Colour ((juce::uint8) ((red + 2) / 4), (juce::uint8) ((green + 2) / 4), (juce::uint8) ((blue + 2) / 4)));
        }
    }
    return half;
}
