#include "tools/artwork/BackgroundArtwork.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "modules/Tavori_core/core/TavoriNoteDivisions.h"
#include "plugin/EditorLayout.h"
#include "tools/artwork/ArtworkLayout.h"
#include "tools/artwork/ArtworkPalette.h"
#include "tools/artwork/FaderSlotArtwork.h"

namespace
{
constexpr float centreX = ArtworkLayout::width / 2.0f;
// Wide enough on the left for the note-value scale beside the rate fader, and deep enough
// for the two rows of legends.
const juce::Rectangle<float> faderPanel { 140.0f, 250.0f, 780.0f, 490.0f };
const juce::Rectangle<float> vent { 140.0f, 776.0f, 780.0f, 84.0f };
// Large enough that the numerals are over 6 pixels high in the smallest window.
constexpr float scaleTextHeight = 36.0f;
constexpr int ventSlats = 6;
// 8/1, 1/1, 1/4, 1/16 and 1/32T.
constexpr int namedDivisions[] = { 0, 3, 8, 14, 18 };
// The switch's button sits in the middle of its clickable part.
const float switchCentreX = (float) ArtworkLayout::switchBounds.getX() + ArtworkLayout::switchHitWidth / 2.0f;
} // namespace

BackgroundArtwork::BackgroundArtwork (const ArtworkFonts& f) : fonts (f)
{
}

juce::Image BackgroundArtwork::render() const
{
    return render (RateScale::numbers);
}

// The whole background is drawn again with the other scale and cut out, so the piece
// matches the plate's brushing and shading pixel for pixel.
juce::Image BackgroundArtwork::renderSyncScale() const
{
    return render (RateScale::noteValues).getClippedImage (Bitmap::SyncScale::bounds);
}

juce::Image BackgroundArtwork::render (RateScale rateScale) const
{
    juce::Image image (juce::Image::RGB, ArtworkLayout::width, ArtworkLayout::height, true);
    juce::Graphics g (image);
    paintQuietTop (g);
    paintFaceplate (g);
    paintBrushing (g);
    paintScrews (g);
    paintName (g);
    paintFaderBank (g, rateScale);
    paintVent (g);
    paintSwitchLegend (g);
    paintMaker (g);
    return image;
}

// The bar sits on the top 60 pixels; under it, where the settings strip opens, a strip of
// perforated metal like a cabinet's grille, so the band reads as part of the plate whether
// the strip covers it or not.
void BackgroundArtwork::paintQuietTop (juce::Graphics& g)
{
    g.setColour (Tavori::Colours::panel);
    g.fillRect (0, 0, ArtworkLayout::width, ArtworkLayout::quietTop);

    const juce::Rectangle<float> band (0.0f, (float) ArtworkLayout::barHeight, (float) ArtworkLayout::width,
                                       (float) (ArtworkLayout::quietTop - ArtworkLayout::barHeight));
    g.setGradientFill (
        juce::ColourGradient (Tavori::Colours::menu, 0.0f, band.getY(), ArtworkPalette::faceplateBottom, 0.0f, band.getBottom(), false));
    g.fillRect (band);

    const float pitch = 14.0f;
    const float radius = 3.2f;
    for (int row = 0; row < 3; ++row)
    {
        const float y = band.getY() + 16.0f + 14.0f * (float) row;
        const float offset = row % 2 == 0 ? 0.0f : pitch / 2.0f;
        for (float x = 10.0f + offset; x < band.getRight() - 6.0f; x += pitch)
        {
            g.setColour (juce::Colours::white.withAlpha (0.12f));
            g.fillEllipse (x - radius, y - radius + 1.0f, 2.0f * radius, 2.0f * radius);
            g.setColour (juce::Colours::black);
            g.fillEllipse (x - radius, y - radius, 2.0f * radius, 2.0f * radius);
        }
    }

    // The bar's shadow falls on the grille.
    g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.8f), 0.0f, band.getY(), juce::Colours::transparentBlack,
                                             0.0f, band.getY() + 14.0f, false));
    g.fillRect (band.withHeight (14.0f));
}

void BackgroundArtwork::paintFaceplate (juce::Graphics& g)
{
    const auto top = (float) ArtworkLayout::quietTop;
    const juce::Rectangle<float> plate (0.0f, top, (float) ArtworkLayout::width, (float) ArtworkLayout::height - top);
    g.setGradientFill (
        juce::ColourGradient (Tavori::Colours::menu, 0.0f, plate.getY(), ArtworkPalette::faceplateBottom, 0.0f, plate.getBottom(), false));
    g.fillRect (plate);

    // A broad soft sheen across the upper middle.
    juce::ColourGradient sheen (juce::Colours::white.withAlpha (0.035f), centreX, top + 160.0f, juce::Colours::transparentWhite,
                                centreX + 620.0f, top + 160.0f, true);
    g.setGradientFill (sheen);
    g.fillRect (plate);

    // The bar above throws a short shadow, and the plate's top edge catches the light.
    g.setGradientFill (
        juce::ColourGradient (juce::Colours::black.withAlpha (0.6f), 0.0f, top, juce::Colours::transparentBlack, 0.0f, top + 18.0f, false));
    g.fillRect (plate.withHeight (18.0f));
    g.setColour (juce::Colours::white.withAlpha (0.06f));
    g.fillRect (plate.withHeight (1.0f));
}

// Fine horizontal streaks, always from the same seed so the file only changes when the
// drawing does.
void BackgroundArtwork::paintBrushing (juce::Graphics& g)
{
    juce::Random random (0x5eed);
    for (int y = ArtworkLayout::quietTop + 1; y < ArtworkLayout::height; ++y)
    {
        for (int streak = 0; streak < 4; ++streak)
        {
            const float x = random.nextFloat() * (float) ArtworkLayout::width - 100.0f;
            const float length = 80.0f + random.nextFloat() * 500.0f;
            const bool light = random.nextBool();
            const float alpha = random.nextFloat() * (light ? 0.018f : 0.03f);
            g.setColour ((light ? juce::Colours::white : juce::Colours::black).withAlpha (alpha));
            g.fillRect (x, (float) y, length, 1.0f);
        }
    }
}

// A panel pressed into the plate: darker, shaded along its top, lit along its bottom.
void BackgroundArtwork::paintRecess (juce::Graphics& g, juce::Rectangle<float> area, float corner)
{
    g.setColour (juce::Colours::white.withAlpha (0.06f));
    g.fillRoundedRectangle (area.expanded (1.0f).translated (0.0f, 1.0f), corner + 1.0f);
    g.setColour (juce::Colours::black.withAlpha (0.9f));
    g.fillRoundedRectangle (area.expanded (1.0f).translated (0.0f, -1.0f), corner + 1.0f);

    g.setColour (ArtworkPalette::recess);
    g.fillRoundedRectangle (area, corner);

    juce::Graphics::ScopedSaveState state (g);
    juce::Path inside;
    inside.addRoundedRectangle (area, corner);
    g.reduceClipRegion (inside);
    g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.7f), 0.0f, area.getY(), juce::Colours::transparentBlack,
                                             0.0f, area.getY() + 28.0f, false));
    g.fillRect (area.withHeight (28.0f));
    g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.025f), 0.0f, area.getY() + 28.0f,
                                             juce::Colours::transparentWhite, 0.0f, area.getBottom(), false));
    g.fillRect (area);
}

void BackgroundArtwork::paintScrews (juce::Graphics& g)
{
    const auto centres = ArtworkLayout::screwCentres();
    const float slotAngles[] = { 0.35f, 1.2f, 2.1f, 0.8f };
    for (size_t i = 0; i < centres.size(); ++i)
        paintScrew (g, centres[i], slotAngles[i]);
}

void BackgroundArtwork::paintScrew (juce::Graphics& g, juce::Point<float> centre, float slotAngle)
{
    const float radius = ArtworkLayout::screwRadius;
    const juce::Rectangle<float> head (centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius);

    juce::Path outline;
    outline.addEllipse (head);
    juce::DropShadow (juce::Colours::black.withAlpha (0.8f), 6, { 2, 3 }).drawForPath (g, outline);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff5a5a5a), head.getX(), head.getY(), juce::Colour (0xff101010),
                                             head.getRight(), head.getBottom(), false));
    g.fillEllipse (head);
    g.setColour (juce::Colours::black);
    g.drawEllipse (head, 1.0f);

    // The slot, with its lit far edge.
    juce::Path slot;
    slot.addRectangle (-radius + 3.0f, -1.75f, 2.0f * radius - 6.0f, 3.5f);
    const auto turn = juce::AffineTransform::rotation (slotAngle).translated (centre);
    g.setColour (juce::Colours::white.withAlpha (0.12f));
    g.fillPath (slot, turn.translated (0.6f, 0.9f));
    g.setColour (juce::Colours::black);
    g.fillPath (slot, turn);
}

void BackgroundArtwork::paintName (juce::Graphics& g) const
{
    const auto first = fonts.regular (46.0f, 0.22f);
    const auto second = fonts.bold (46.0f, 0.22f);
    const juce::String firstWord ("LUMIKER");
    const juce::String secondWord ("WHIRLANE");
    const float gap = 24.0f;

    // Extra kerning also follows the last letter; leave it out when centring.
    const float firstWidth = first.getStringWidthFloat (firstWord) - 0.22f * first.getHeight();
    const float secondWidth = second.getStringWidthFloat (secondWord) - 0.22f * second.getHeight();
    const float left = centreX - (firstWidth + gap + secondWidth) / 2.0f;
    const float top = 150.0f;

    paintEngraved (g, firstWord, first, { left, top, firstWidth + 40.0f, 60.0f }, Tavori::Colours::graniteGray.withAlpha (0.75f),
                   juce::Justification::centredLeft);
    paintEngraved (g, secondWord, second, { left + firstWidth + gap, top, secondWidth + 40.0f, 60.0f }, Tavori::Colours::graniteGray,
                   juce::Justification::centredLeft);

    // The accent, once, under the name.
    g.setColour (Tavori::Colours::fuego);
    g.fillRect (centreX - 22.0f, top + 68.0f, 44.0f, 3.0f);
}

void BackgroundArtwork::paintFaderBank (juce::Graphics& g, RateScale rateScale) const
{
    paintRecess (g, faderPanel, 14.0f);
    const auto font = FaderSlotArtwork::legendFont (fonts, FaderSlotArtwork::legendHeightThatFits (fonts));
    const auto& slots = ArtworkLayout::faderSlots;
    for (size_t i = 0; i < slots.size(); ++i)
    {
        // With note values the rate slot's left side is the note scale's.
        const bool leftMarks = i != 0 || rateScale == RateScale::numbers;
        FaderSlotArtwork (slots[i], font, ArtworkLayout::legendRow (i), leftMarks).paint (g);
    }
    paintScaleNumbers (g, rateScale);
    if (rateScale == RateScale::noteValues)
        paintNoteValues (g);
}

// 0, 5 and 10 at the major marks, outside the first and the last fader.
void BackgroundArtwork::paintScaleNumbers (juce::Graphics& g, RateScale rateScale) const
{
    const float middle = (ArtworkLayout::travelTop + ArtworkLayout::travelBottom) / 2.0f;
    g.setFont (fonts.semiBold (scaleTextHeight, 0.0f));
    g.setColour (Tavori::Colours::graniteGray.withAlpha (0.7f));
    for (const auto& [number, y] :
         { std::pair { "10", ArtworkLayout::travelTop }, std::pair { "5", middle }, std::pair { "0", ArtworkLayout::travelBottom } })
    {
        if (rateScale == RateScale::numbers)
            g.drawText (number, leftScaleText (y), juce::Justification::centredRight, false);
        g.drawText (number, juce::Rectangle<float> (rightScaleEdge(), y - scaleTextHeight / 2.0f, 60.0f, scaleTextHeight),
                    juce::Justification::centredLeft, false);
    }
}

// The synced rate's divisions at their steps (index / last, longest at the bottom): a mark at
// every step, longer and named at a few familiar ones.
void BackgroundArtwork::paintNoteValues (juce::Graphics& g) const
{
    const float centreX = (float) ArtworkLayout::faderSlots.front().x + ArtworkLayout::faderWidth / 2.0f;
    const int last = (int) Tavori::noteDivisions.size() - 1;
    for (int index = 0; index <= last; ++index)
    {
        const float y =
            ArtworkLayout::travelBottom - (ArtworkLayout::travelBottom - ArtworkLayout::travelTop) * (float) index / (float) last;
        const bool named = std::find (std::begin (namedDivisions), std::end (namedDivisions), index) != std::end (namedDivisions);
        FaderSlotArtwork::paintMark (g, centreX, y, named, true);
        if (! named)
            continue;
        g.setFont (fonts.semiBold (scaleTextHeight, 0.0f));
        g.setColour (Tavori::Colours::graniteGray.withAlpha (0.7f));
        g.drawText (Tavori::noteDivisions[(size_t) index], leftScaleText (y), juce::Justification::centredRight, false);
    }
}

float BackgroundArtwork::rightScaleEdge()
{
    return (float) ArtworkLayout::faderSlots.back().x + ArtworkLayout::faderWidth / 2.0f + FaderSlotArtwork::scaleReach;
}

// Right-aligned just outside the rate fader's left marks, reaching to the panel's edge.
juce::Rectangle<float> BackgroundArtwork::leftScaleText (float y)
{
    const float right = (float) ArtworkLayout::faderSlots.front().x + ArtworkLayout::faderWidth / 2.0f - FaderSlotArtwork::scaleReach;
    const float left = faderPanel.getX() + 4.0f;
    return { left, y - scaleTextHeight / 2.0f, right - left, scaleTextHeight };
}

// Louvres like a cabinet's vent, spanning the fader panel's width.
void BackgroundArtwork::paintVent (juce::Graphics& g)
{
    const float pitch = vent.getHeight() / (float) ventSlats;
    for (int i = 0; i < ventSlats; ++i)
    {
        const juce::Rectangle<float> slat (vent.getX(), vent.getY() + pitch * (float) i, vent.getWidth(), pitch * 0.45f);
        g.setColour (juce::Colours::white.withAlpha (0.05f));
        g.fillRoundedRectangle (slat.translated (0.0f, 1.5f), slat.getHeight() / 2.0f);
        g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (0.9f), 0.0f, slat.getY(),
                                                 ArtworkPalette::recess.withAlpha (0.8f), 0.0f, slat.getBottom(), false));
        g.fillRoundedRectangle (slat, slat.getHeight() / 2.0f);
    }
}

void BackgroundArtwork::paintSwitchLegend (juce::Graphics& g) const
{
    // As tall as the fader legends, so it too reads in the smallest window.
    const float kerning = 0.12f;
    const auto font = fonts.semiBold (scaleTextHeight, kerning);
    const float top = (float) ArtworkLayout::switchBounds.getY() - 46.0f;
    // Centred on the letters, not on the spacing after the last one.
    const float left = switchCentreX - 200.0f + kerning * font.getHeight() / 2.0f;
    paintEngraved (g, ArtworkLayout::switchLegend, font, { left, top, 400.0f, scaleTextHeight }, Tavori::Colours::graniteGray,
                   juce::Justification::centred);
}

void BackgroundArtwork::paintMaker (juce::Graphics& g) const
{
    const auto font = fonts.bold (24.0f, 0.45f);
    const float width = font.getStringWidthFloat ("TAVORI") - 0.45f * font.getHeight();
    const juce::Rectangle<float> box (centreX - width / 2.0f, 1226.0f, width + 20.0f, 34.0f);
    paintEngraved (g, "TAVORI", font, box, Tavori::Colours::graniteGray.withAlpha (0.6f), juce::Justification::centredLeft);

    // Hairlines either side of the name.
    const float lineY = box.getCentreY() + 1.0f;
    const float clearance = 26.0f;
    const float length = 110.0f;
    g.setColour (Tavori::Colours::graniteGray.withAlpha (0.22f));
    g.fillRect (centreX - width / 2.0f - clearance - length, lineY, length, 1.5f);
    g.fillRect (centreX + width / 2.0f + clearance, lineY, length, 1.5f);
}

// Text cut into the plate: a dark copy just below the lettering.
void BackgroundArtwork::paintEngraved (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Rectangle<float> box,
                                       juce::Colour colour, juce::Justification justification)
{
    g.setFont (font);
    g.setColour (juce::Colours::black.withAlpha (0.85f));
    g.drawText (text, box.translated (0.0f, 2.0f), justification, false);
    g.setColour (colour);
    g.drawText (text, box, justification, false);
}
