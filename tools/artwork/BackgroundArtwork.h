#pragma once

#include "tools/artwork/ArtworkFonts.h"

// The editor's fixed artwork: a black band for the top bar, a grille under it for the settings strip,
// then a brushed near-black faceplate with the name, the fader bank in a recessed panel,
// a louvred vent, the switch legend and the maker's name.
class BackgroundArtwork
{
public:
    explicit BackgroundArtwork (const ArtworkFonts& fonts);

    juce::Image render() const;
    // The rate slot's left side with note values in place of the 0 to 10 marks, cut to
    // the place the editor shows it while SYNC is on.
    juce::Image renderSyncScale() const;

private:
    enum class RateScale
    {
        numbers,
        noteValues
    };

    juce::Image render (RateScale rateScale) const;
    static void paintQuietTop (juce::Graphics& g);
    static void paintFaceplate (juce::Graphics& g);
    static void paintBrushing (juce::Graphics& g);
    static void paintRecess (juce::Graphics& g, juce::Rectangle<float> area, float corner);
    static void paintScrews (juce::Graphics& g);
    static void paintScrew (juce::Graphics& g, juce::Point<float> centre, float slotAngle);
    static void paintVent (juce::Graphics& g);
    void paintName (juce::Graphics& g) const;
    void paintFaderBank (juce::Graphics& g, RateScale rateScale) const;
    void paintScaleNumbers (juce::Graphics& g, RateScale rateScale) const;
    void paintNoteValues (juce::Graphics& g) const;
    static float rightScaleEdge();
    static juce::Rectangle<float> leftScaleText (float y);
    void paintSwitchLegend (juce::Graphics& g) const;
    void paintMaker (juce::Graphics& g) const;
    static void paintEngraved (juce::Graphics& g, const juce::String& text, const juce::Font& font, juce::Rectangle<float> box,
                               juce::Colour colour, juce::Justification justification);

    const ArtworkFonts& fonts;
};
