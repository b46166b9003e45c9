#pragma once

#include "tools/artwork/ArtworkFonts.h"
#include "tools/artwork/ArtworkLayout.h"

// What the background shows of one fader: the groove the handle runs in, a scale of
// eleven marks on either side and the legend under the slot, on its row.
class FaderSlotArtwork
{
public:
    FaderSlotArtwork (const ArtworkLayout::FaderSlot& slot, const juce::Font& legendFont, int legendRow, bool leftMarks);

    void paint (juce::Graphics& g) const;

    // One scale mark beside a groove, on its left or right.
    static void paintMark (juce::Graphics& g, float grooveCentreX, float y, bool major, bool left);

    // How far from the groove's centre line the scale's long marks reach, with a small gap.
    static constexpr float scaleReach = 12.0f + 15.0f + 6.0f;

    // The legend text height at which every legend fits its slot.
    static float legendHeightThatFits (const ArtworkFonts& fonts);
    static juce::Font legendFont (const ArtworkFonts& fonts, float height);

private:
    void paintGroove (juce::Graphics& g) const;
    void paintScale (juce::Graphics& g) const;
    void paintLegend (juce::Graphics& g) const;

    const ArtworkLayout::FaderSlot& slot;
    juce::Font font;
    int row;
    bool leftMarks;
    float centreX;
};
