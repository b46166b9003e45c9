#pragma once

#include <Tavori_gui/Tavori_gui.h>

// The artwork draws with the editor's own palette (Tavori::Colours: granite grey for text,
// lines and scale marks, fuego for lamps and anything that shows "active"), plus the shades
// of black it builds its surfaces from.
namespace ArtworkPalette
{
// Faceplate shades, from the menu grey at the top down towards the bar's black.
const juce::Colour faceplateBottom = juce::Colours::black.brighter (0.06f);
const juce::Colour recess = juce::Colours::black.brighter (0.025f);
} // namespace ArtworkPalette
