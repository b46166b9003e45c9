/*
 * Paints the on/bypass switch strip on a transparent image, one frame per switch state, each
 * centred across the switch's clickable width. A frame is built in layers from back to front:
 * shadows, the lamp's glow when on, the lamp, the hex nut, the ring light and the push button,
 * with the button raised or pressed in. All geometry hangs off two fixed centres and a set of
 * nested radii, and shading follows one light from the top left.
 */
#include "tools/artwork/SwitchArtwork.h"

#include <cmath>

#include "tools/artwork/ArtworkLayout.h"
#include "tools/artwork/ArtworkPalette.h"

namespace
{
constexpr int frameWidth = 226;
// With the assertion in render, 246 × 4 = 984, so the strip holds four frames.
constexpr int frameHeight = 246;

// Everything sits in the clickable top-left part of the frame, centred across it.
constexpr float centreX = ArtworkLayout::switchHitWidth / 2.0f;
const juce::Point<float> lampCentre { centreX, 30.0f };
// The lamp sits 88 pixels above the nut, both on the same vertical line.
const juce::Point<float> nutCentre { centreX, 118.0f };

// Radii nest outwards from the cap at 26, through the ring from 29 to 33 and the nut's face at 38,
// to the nut's corners at 44.
constexpr float lampRadius = 9.5f;
constexpr float bezelRadius = 14.0f;
constexpr float nutRadius = 44.0f;
constexpr float nutFaceRadius = 38.0f;
constexpr float ringOuterRadius = 33.0f;
constexpr float ringInnerRadius = 29.0f;
constexpr float capRadius = 26.0f;

// How far the button travels when it is pressed.
constexpr float buttonLift = 4.0f;

// The square that bounds a circle of this centre and radius.
juce::Rectangle<float> circle (juce::Point<float> centre, float radius)
{
    return { centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius };
}

// Brightness of a surface facing this way, lit from the top left.
float lightFacing (float angle)
{
    // The light points up and to the left in screen angles; a surface facing it gives 1, one
    // facing away gives 0 and a sideways one gives 0.5.
    const float light = juce::MathConstants<float>::pi * -0.75f;
    return 0.5f + 0.5f * std::cos (angle - light);
}
} // namespace

juce::Image SwitchArtwork::render() const
{
    static_assert (frameWidth == 226 && frameHeight * ArtworkLayout::switchFrames == 984);
    // Cleared to transparent so the drop shadows blend over whatever lies behind the switch.
    juce::Image strip (juce::Image::ARGB, frameWidth, frameHeight * ArtworkLayout::switchFrames, true);
    juce::Graphics g (strip);

    for (int index = 0; index < ArtworkLayout::switchFrames; ++index)
    {
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (0, index * frameHeight, frameWidth, frameHeight);
        g.setOrigin (0, index * frameHeight);
        // Index 0 is off, 1 off pressed, 2 on, 3 on pressed.
        paintFrame (g, index >= 2, index % 2 == 1);
    }
    return strip;
}

void SwitchArtwork::paintFrame (juce::Graphics& g, bool on, bool pressed)
{
    // Shadows go first so every part drawn later covers their inner part.
    paintShadows (g);
    if (on)
        paintLampGlow (g);
    paintLamp (g, on);
    paintNut (g);
    paintRingLight (g, on);
    paintButton (g, pressed);
}

// A hexagon with flats left and right.
juce::Path SwitchArtwork::nutOutline (float radius)
{
    juce::Path path;
    // With a start angle of 0 the first corner is straight up, so the hexagon has corners top and
    // bottom and flat sides left and right.
    path.addPolygon (nutCentre, 6, radius, 0.0f);
    return path;
}

void SwitchArtwork::paintShadows (juce::Graphics& g)
{
    // A wide shadow falling 12 pixels right and 16 down, matching the light from the top left.
    juce::DropShadow (juce::Colours::black.withAlpha (0.8f), 22, { 12, 16 }).drawForPath (g, nutOutline (nutRadius));

    juce::Path bezel;
    bezel.addEllipse (circle (lampCentre, bezelRadius));
    juce::DropShadow (juce::Colours::black.withAlpha (0.8f), 8, { 4, 6 }).drawForPath (g, bezel);
}

void SwitchArtwork::paintLampGlow (juce::Graphics& g)
{
    // The glow's radius is 29, stopping one pixel short of the frame's top edge.
    const float radius = lampCentre.y - 1.0f;
    juce::ColourGradient glow (Tavori::Colours::fuego.withAlpha (0.55f), lampCentre, Tavori::Colours::fuego.withAlpha (0.0f),
                               lampCentre.translated (radius, 0.0f), true);
    glow.addColour (0.45, Tavori::Colours::fuego.withAlpha (0.22f));
    g.setGradientFill (glow);
    g.fillEllipse (circle (lampCentre, radius));
}

void SwitchArtwork::paintLamp (juce::Graphics& g, bool on)
{
    const auto bezel = circle (lampCentre, bezelRadius);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff6a6a6a), bezel.getX(), bezel.getY(), juce::Colour (0xff141414),
                                             bezel.getRight(), bezel.getBottom(), false));
    g.fillEllipse (bezel);
    g.setColour (juce::Colours::black);
    g.drawEllipse (bezel, 1.0f);

    const auto lens = circle (lampCentre, lampRadius);
    g.setColour (juce::Colours::black);
    g.fillEllipse (lens.expanded (1.5f));

    // When off, the lens keeps a trace of the accent, mixed 80 percent towards black.
    const auto lit = on ? Tavori::Colours::fuego : Tavori::Colours::fuego.interpolatedWith (juce::Colours::black, 0.8f);
    // The radial fill's bright centre is moved up and left by 2 pixels, towards the light.
    juce::ColourGradient lensFill (on ? lit.brighter (0.7f) : lit.brighter (0.3f), lampCentre.translated (-2.0f, -2.0f),
                                   lit.darker (on ? 0.4f : 0.9f), lampCentre.translated (lampRadius, lampRadius), true);
    lensFill.addColour (0.5, lit);
    g.setGradientFill (lensFill);
    g.fillEllipse (lens);

    g.setColour (juce::Colours::white.withAlpha (on ? 0.55f : 0.3f));
    // A small highlight above left of the lens centre, fainter when off.
    g.fillEllipse (lampCentre.x - 5.5f, lampCentre.y - 6.5f, 5.0f, 3.5f);
}

// Six chamfer facets, each shaded by the way it faces, around a flat brushed face.
void SwitchArtwork::paintNut (juce::Graphics& g)
{
    const auto outer = nutOutline (nutRadius);
    g.setColour (juce::Colour (0xff1c1c1c));
    g.fillPath (outer);

    for (int side = 0; side < 6; ++side)
    {
        const float from = juce::MathConstants<float>::twoPi * (float) side / 6.0f;
        // Each side spans a sixth of a turn, 60 degrees.
        const float to = from + juce::MathConstants<float>::twoPi / 6.0f;
        const auto corner = [] (float angle, float radius) {
            // Same corner convention as addPolygon with a start angle of 0, so facet corners land
            // on the outline's corners.
            return nutCentre + juce::Point<float> (std::sin (angle) * radius, -std::cos (angle) * radius);
        };

        juce::Path facet;
        facet.startNewSubPath (corner (from, nutRadius));
        facet.lineTo (corner (to, nutRadius));
        facet.lineTo (corner (to, nutFaceRadius));
        facet.lineTo (corner (from, nutFaceRadius));
        facet.closeSubPath();

        // Facet normals point from the centre through the middle of the side, in screen angles.
        const float middle = (from + to) / 2.0f;
        // The side's middle, measured clockwise from straight up, turned into an ordinary screen
        // angle: the upper left side (middle at 330 degrees) faces the light at about 0.98, while
        // the lower right side (150 degrees) gets about 0.02.
        const float facing = lightFacing (std::atan2 (-std::cos (middle), std::sin (middle)));
        // Squaring the facing value darkens the sides turned part way from the light.
        g.setColour (juce::Colour (0xff141414).interpolatedWith (juce::Colour (0xff7a7a7a), facing * facing));
        g.fillPath (facet);
    }

    // The flat face covers the inner part of the six facets, leaving a 6 pixel chamfer band.
    const auto face = nutOutline (nutFaceRadius);
    const auto bounds = face.getBounds();
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff3e3e3e), bounds.getX(), bounds.getY(), juce::Colour (0xff1a1a1a),
                                             bounds.getRight(), bounds.getBottom(), false));
    g.fillPath (face);

    g.setColour (juce::Colours::black.withAlpha (0.9f));
    g.strokePath (outer, juce::PathStrokeType (1.2f));
}

void SwitchArtwork::paintRingLight (juce::Graphics& g, bool on)
{
    juce::Path ring;
    ring.addEllipse (circle (nutCentre, ringOuterRadius));
    ring.addEllipse (circle (nutCentre, ringInnerRadius));
    // Even-odd filling makes the inner circle a hole, leaving a ring from 29 to 33 pixels.
    ring.setUsingNonZeroWinding (false);

    if (on)
    {
        juce::ColourGradient glow (Tavori::Colours::fuego.withAlpha (0.5f), nutCentre, Tavori::Colours::fuego.withAlpha (0.0f),
                                   nutCentre.translated (nutFaceRadius + 2.0f, 0.0f), true);
        // The glow is brightest at the ring's inner edge, 29/40 = 0.725 of its radius, brighter
        // than at its centre.
        glow.addColour (ringInnerRadius / (nutFaceRadius + 2.0f), Tavori::Colours::fuego.withAlpha (0.6f));
        g.setGradientFill (glow);
        // The glow is painted over the nut's face and under the ring.
        g.fillEllipse (circle (nutCentre, nutFaceRadius + 2.0f));
        g.setColour (Tavori::Colours::fuego.brighter (0.25f));
    }
    else
    {
        // When off, the ring keeps only a trace of the accent colour, mixed 85 percent towards
        // black.
        g.setColour (Tavori::Colours::fuego.interpolatedWith (juce::Colours::black, 0.85f));
    }
    g.fillPath (ring);

    g.setColour (juce::Colours::black.withAlpha (0.7f));
    g.drawEllipse (circle (nutCentre, ringOuterRadius + 0.5f), 1.0f);
}

void SwitchArtwork::paintButton (juce::Graphics& g, bool pressed)
{
    // The well the button sits in.
    g.setColour (juce::Colours::black);
    // A black disc fills the ring's hole so the button sits in a dark well.
    g.fillEllipse (circle (nutCentre, ringInnerRadius));

    // Raised, the cap is 4 pixels higher than the nut's centre; pressed, it sits on it.
    const auto top = nutCentre.translated (0.0f, pressed ? 0.0f : -buttonLift);
    if (! pressed)
    {
        // The side wall shows below the raised cap.
        juce::Path wall;
        wall.addEllipse (circle (nutCentre, capRadius));
        wall.addRectangle (nutCentre.x - capRadius, top.y, 2.0f * capRadius, buttonLift);
        // Both circles and the band between them make a capsule whose lower edge shows below the
        // raised cap as its side.
        wall.addEllipse (circle (top, capRadius));
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2e2e2e), nutCentre.x - capRadius, 0.0f, juce::Colour (0xff0c0c0c),
                                                 nutCentre.x + capRadius, 0.0f, false));
        g.fillPath (wall);

        juce::Path cap;
        cap.addEllipse (circle (top, capRadius));
        // Only the raised cap casts a shadow onto its own side wall.
        juce::DropShadow (juce::Colours::black.withAlpha (0.6f), 6, { 2, 4 }).drawForPath (g, cap);
    }
    // A pressed cap is drawn 1.5 pixels smaller, as if further away.
    paintButtonCap (g, top, pressed ? capRadius - 1.5f : capRadius, pressed);
}

void SwitchArtwork::paintButtonCap (juce::Graphics& g, juce::Point<float> centre, float radius, bool pressed)
{
    const auto area = circle (centre, radius);
    // A pressed cap reflects less: both lighter colours drop to 55 percent brightness.
    const float brightness = pressed ? 0.55f : 1.0f;
    juce::ColourGradient dome (juce::Colour (0xff9a9a9a).withMultipliedBrightness (brightness),
                               centre.translated (-0.35f * radius, -0.45f * radius), juce::Colour (0xff151515),
                               centre.translated (radius, radius), true);
    dome.addColour (0.45, juce::Colour (0xff484848).withMultipliedBrightness (brightness));
    g.setGradientFill (dome);
    g.fillEllipse (area);

    // Turned rings on the cap, as machined metal has.
    for (float r = 6.0f; r < radius - 2.0f; r += 4.0f)
    {
        // For both cap sizes this draws five rings, at radii 6, 10, 14, 18 and 22.
        g.setColour (juce::Colours::black.withAlpha (0.12f));
        g.drawEllipse (circle (centre, r), 1.0f);
    }

    // A light inner rim just inside the black outline, fainter when pressed.
    g.setColour (juce::Colours::white.withAlpha (pressed ? 0.08f : 0.2f));
    g.drawEllipse (area.reduced (1.0f), 1.0f);
    g.setColour (juce::Colours::black);
    g.drawEllipse (area, 1.0f);
}
