/*
 * Renders the animated logo as a vertical strip of square frames on black, plus a contact sheet of
 * chosen frames. Each frame is painted by paintFrame in five layers, each of which works out its
 * own 0 to 1 progress from the frame number through progress() and the stage constants below, so
 * the stages overlap in time instead of running one after another. Bar and facet shapes come from
 * Tavori::LogoMark, and paintOutlines pairs facets 2i and 2i+1 with bar i.
 */
#include "tools/artwork/LogoArtwork.h"

#include <cmath>

#include "modules/Tavori_gui/buttons/TavoriLogoMark.h"
#include "tools/artwork/ArtworkPalette.h"

namespace
{
namespace Mark = Tavori::LogoMark;
constexpr float markTop = Mark::top;
constexpr float markBottom = Mark::bottom;
const auto& facetColours = Mark::facetColours;

// When each stage starts and how many frames it takes.
constexpr float traceStart = 1.0f;
// Bar i starts tracing at frame 1 + 2i, so bar 2 starts at 5 and is fully traced by 14.
constexpr float traceStagger = 2.0f;
constexpr float traceLength = 9.0f;
// Facet i starts filling at frame 9 + 2.5i, so the sixth facet (index 5) starts at 21.5 and is
// full at 27.5, before the glow begins.
constexpr float fillStart = 9.0f;
constexpr float fillStagger = 2.5f;
constexpr float fillLength = 6.0f;
constexpr float sweepStart = 24.0f;
constexpr float sweepLength = 10.0f;
// Glow runs over frames 27 to 36 and edges over 30 to 36, so both reach 1 exactly on the last
// frame index, 36.
constexpr float glowStart = 27.0f;
constexpr float glowLength = 9.0f;
constexpr float edgeStart = 30.0f;
constexpr float edgeLength = 6.0f;

// Clamps to 0 before the stage starts and to 1 after it ends, e.g. frame 13 in a stage starting at
// 9 lasting 6 gives 0.667.
float progress (float frame, float start, float length)
{
    return juce::jlimit (0.0f, 1.0f, (frame - start) / length);
}

// Cubic ease-out, quick at first and settling slowly: t = 0.5 gives 1 - 0.125 = 0.875.
float easeOut (float t)
{
    const float rest = 1.0f - t;
    return 1.0f - rest * rest * rest;
}

// Smoothstep, slow at both ends: t = 0.25 gives 0.156 and t = 0.5 stays 0.5.
float easeInOut (float t)
{
    return t * t * (3.0f - 2.0f * t);
}

juce::Point<float> between (juce::Point<float> a, juce::Point<float> b, float t)
{
    return a + (b - a) * t;
}
} // namespace

juce::Image LogoArtwork::render() const
{
    // Frames stack downwards, so the strip is 240 by 240 × 37 = 8880 pixels.
    juce::Image strip (juce::Image::RGB, frameSize, frameSize * frameCount, true);
    juce::Graphics g (strip);

    for (int index = 0; index < frameCount; ++index)
    {
        // Restores clip and origin after each frame so the next cell starts clean.
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (0, index * frameSize, frameSize, frameSize);
        // Clipping first and then moving the origin lets every paint routine draw in 0 to 240
        // coordinates while only touching its own cell.
        g.setOrigin (0, index * frameSize);
        g.fillAll (juce::Colours::black);
        // Frame 0 is painted as the last frame, 36, so it shows the finished mark.
        paintFrame (g, index == 0 ? (float) (frameCount - 1) : (float) index);
    }
    return strip;
}

juce::Image LogoArtwork::contactSheet (const juce::Image& strip, const std::vector<int>& frames)
{
    constexpr int border = 4;
    const int count = (int) frames.size();
    // Each frame takes 240 plus a 4 pixel border, so three frames give a 736 by 248 sheet.
    juce::Image sheet (juce::Image::RGB, count * (frameSize + border) + border, frameSize + 2 * border, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff303030));
    for (int i = 0; i < count; ++i)
        g.drawImage (strip, border + i * (frameSize + border), border, frameSize, frameSize, 0, frames[(size_t) i] * frameSize, frameSize,
                     frameSize);
    return sheet;
}

void LogoArtwork::paintFrame (juce::Graphics& g, float frame)
{
    paintGlow (g, frame);
    paintFacets (g, frame);
    paintSweep (g, frame);
    paintOutlines (g, frame);
    paintEdges (g, frame);
}

// A wide soft halo and a tighter warm one, both growing in once the mark is filled.
void LogoArtwork::paintGlow (juce::Graphics& g, float frame)
{
    const float glow = easeInOut (progress (frame, glowStart, glowLength));
    if (glow <= 0.0f)
        return;

    const auto shape = mark();
    const auto centre = shape.getBounds().getCentre();
    // Radial gradient 110 pixels out from the mark's centre, fading from 0.16 × glow through 0.06
    // × glow halfway to clear.
    juce::ColourGradient halo (Tavori::Colours::fuego.withAlpha (0.16f * glow), centre, Tavori::Colours::fuego.withAlpha (0.0f),
                               centre.translated (110.0f, 0.0f), true);
    halo.addColour (0.5, Tavori::Colours::fuego.withAlpha (0.06f * glow));
    g.setGradientFill (halo);
    // Fills the whole frame; the caller's clip keeps it inside the cell.
    g.fillRect (juce::Rectangle<int> (LogoArtwork::frameSize, LogoArtwork::frameSize));

    // A zero-offset drop shadow with radius 18 acts as a tight halo following the bars' outline.
    juce::DropShadow (Tavori::Colours::fuego.withAlpha (0.55f * glow), 18, {}).drawForPath (g, shape);
}

// Each facet fills from its foot upwards behind a bright rising edge, and is shaded from a
// lit top to a darker foot.
void LogoArtwork::paintFacets (juce::Graphics& g, float frame)
{
    const float height = markBottom - markTop;
    for (int index = 0; index < (int) facetColours.size(); ++index)
    {
        const float fill = facetFill (index, frame);
        if (fill <= 0.0f)
            continue;

        const auto shape = path (facet (index));
        const auto colour = facetColours[(size_t) index];
        // The fill line rises from the mark's foot: at fill 0.5 it sits halfway up the mark.
        const float level = markBottom - height * fill;

        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (shape);
        // The gradient spans the whole mark height regardless of fill, so rising fill uncovers a
        // fixed shading instead of stretching it.
        g.setGradientFill (juce::ColourGradient (colour.brighter (0.18f), 0.0f, markTop, colour.darker (0.35f), 0.0f, markBottom, false));
        // The extra pixel covers the foot so no unpainted row shows at the bottom edge.
        g.fillRect (juce::Rectangle<float> (0.0f, level, (float) frameSize, markBottom - level + 1.0f));

        if (fill < 1.0f)
        {
            // The bright band under the fill line fades as the fill completes, e.g. fill 0.5 gives
            // alpha 0.9 × 0.75 = 0.675.
            const auto rim = colour.brighter (1.2f).withAlpha (0.9f * (1.0f - fill * fill));
            g.setGradientFill (juce::ColourGradient (rim, 0.0f, level, rim.withAlpha (0.0f), 0.0f, level + 14.0f, false));
            g.fillRect (juce::Rectangle<float> (0.0f, level, (float) frameSize, 14.0f));
        }
    }
}

// A band of light crossing the filled mark from left to right, clipped to the bars.
void LogoArtwork::paintSweep (juce::Graphics& g, float frame)
{
    const float sweep = progress (frame, sweepStart, sweepLength);
    // Drawn only strictly inside frames 24 to 34, so it is absent at both ends.
    if (sweep <= 0.0f || sweep >= 1.0f)
        return;

    const auto bounds = mark().getBounds();
    // The band's centre travels from 40 pixels left of the mark to 40 pixels right of it.
    const float centreX = bounds.getX() - 40.0f + (bounds.getWidth() + 80.0f) * easeInOut (sweep);
    const float halfWidth = 22.0f;
    // The band leans against the bars so that it cuts across them.
    const juce::Point<float> across { 1.0f, 0.45f };
    const juce::Point<float> middle { centreX, bounds.getCentreY() };

    // The gradient runs along the leaning direction, 22 pixels either side of the centre,
    // transparent at both ends.
    juce::ColourGradient band (juce::Colours::white.withAlpha (0.0f), middle - across * halfWidth, juce::Colours::white.withAlpha (0.0f),
                               middle + across * halfWidth, false);
    // Peak brightness follows a sine, zero at the start and end of the sweep and 0.55 halfway.
    band.addColour (0.5, juce::Colours::white.withAlpha (0.55f * std::sin (sweep * juce::MathConstants<float>::pi)));

    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (mark());
    g.setGradientFill (band);
    g.fillRect (bounds.expanded (4.0f));
}

// Once the mark glows, the top of each bar and its leading edge catch the light.
void LogoArtwork::paintEdges (juce::Graphics& g, float frame)
{
    const float edge = easeInOut (progress (frame, edgeStart, edgeLength));
    if (edge <= 0.0f)
        return;

    for (int index = 0; index < 3; ++index)
    {
        const auto quad = bar (index);
        juce::Path lit;
        lit.startNewSubPath (quad[0]);
        lit.lineTo (quad[1]);
        // An open path through three corners, so only two of the quad's sides get lit.
        lit.lineTo (quad[2]);

        juce::Graphics::ScopedSaveState state (g);
        // Clipping to the bar cuts away the half of the stroke lying outside it.
        g.reduceClipRegion (path (quad));
        // The light fades from full at corner 1 to nothing at corner 0.
        g.setGradientFill (juce::ColourGradient (juce::Colour (255, 190, 150).withAlpha (0.85f * edge), quad[1],
                                                 juce::Colour (255, 190, 150).withAlpha (0.0f), quad[0], false));
        g.strokePath (lit, juce::PathStrokeType (2.4f, juce::PathStrokeType::mitered));
    }
}

// The grey outlines are traced first and give way to the colour as the facets fill.
void LogoArtwork::paintOutlines (juce::Graphics& g, float frame)
{
    for (int index = 0; index < 3; ++index)
    {
        const float traced = easeInOut (progress (frame, traceStart + traceStagger * (float) index, traceLength));
        // How far bar i's two facets have filled, averaged.
        const float filled = (facetFill (2 * index, frame) + facetFill (2 * index + 1, frame)) / 2.0f;
        // Fully filled bars keep their outline at 15 percent opacity.
        const float alpha = 1.0f - 0.85f * filled;
        if (traced > 0.0f && alpha > 0.0f)
            paintTrace (g, bar (index), traced, alpha);
    }
}

// The outline from the bar's top-left corner round to the given fraction of its length,
// with a small bright pen point at its end while it is being drawn.
void LogoArtwork::paintTrace (juce::Graphics& g, const Quad& quad, float traced, float alpha)
{
    float perimeter = 0.0f;
    for (size_t i = 0; i < quad.size(); ++i)
        perimeter += quad[i].getDistanceFrom (quad[(i + 1) % quad.size()]);

    float remaining = traced * perimeter;
    juce::Path line;
    line.startNewSubPath (quad[0]);
    auto tip = quad[0];
    // Whole sides are added until the traced length runs out partway through one, e.g. traced 0.5
    // on a square of side 10 gives 20 of its 40 pixels: two full sides, ending at corner 2.
    for (size_t i = 0; i < quad.size() && remaining > 0.0f; ++i)
    {
        const auto from = quad[i];
        const auto to = quad[(i + 1) % quad.size()];
        const float length = from.getDistanceFrom (to);
        tip = between (from, to, juce::jmin (1.0f, remaining / length));
        line.lineTo (tip);
        remaining -= length;
    }
    if (traced >= 1.0f)
        line.closeSubPath();

    g.setColour (Tavori::Colours::graniteGray.withAlpha (alpha));
    g.strokePath (line, juce::PathStrokeType (1.6f, juce::PathStrokeType::mitered));

    if (traced < 1.0f)
    {
        const float radius = 7.0f;
        // Radial pen glow of radius 7, white at the tip, grey at 30 percent of the radius, then
        // clear.
        juce::ColourGradient pen (juce::Colours::white.withAlpha (0.9f * alpha), tip, juce::Colours::white.withAlpha (0.0f),
                                  tip.translated (radius, 0.0f), true);
        pen.addColour (0.3, Tavori::Colours::graniteGray.withAlpha (0.6f * alpha));
        g.setGradientFill (pen);
        g.fillEllipse (tip.x - radius, tip.y - radius, 2.0f * radius, 2.0f * radius);
    }
}

LogoArtwork::Quad LogoArtwork::bar (int index)
{
    return Mark::bar (index);
}

LogoArtwork::Quad LogoArtwork::facet (int index)
{
    return Mark::facet (index);
}

juce::Path LogoArtwork::path (const Quad& quad)
{
    juce::Path shape;
    // The four corners in their given order, so the quad's corner order sets the outline.
    shape.addQuadrilateral (quad[0].x, quad[0].y, quad[1].x, quad[1].y, quad[2].x, quad[2].y, quad[3].x, quad[3].y);
    return shape;
}

juce::Path LogoArtwork::mark()
{
    // The three bars together, used for the mark's bounds and as a clip.
    juce::Path shape;
    for (int index = 0; index < 3; ++index)
        shape.addPath (path (bar (index)));
    return shape;
}

float LogoArtwork::facetFill (int index, float frame)
{
    // Facet 3 at frame 20 has started 3.5 of its 6 frames, progress 0.583, which eases out to
    // about 0.93.
    return easeOut (progress (frame, fillStart + fillStagger * (float) index, fillLength));
}
