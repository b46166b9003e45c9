#pragma once

#include <array>

#include <juce_graphics/juce_graphics.h>

#include "plugin/EditorLayout.h"

// Where the editor puts its controls on the artwork, in artwork pixels (twice the window's
// base-size pixels).
namespace ArtworkLayout
{
constexpr int width = Bitmap::width;
constexpr int height = Bitmap::height;
constexpr int scale = Bitmap::width / EditorSize::baseWidth;

// The top bar and the settings strip cover this band, so the artwork keeps it plain.
inline const int quietTop = scale * EditorSize::settingsStrip.getBottom();
inline const int barHeight = scale * EditorSize::topBar.getHeight();

constexpr int handleWidth = 72;
constexpr int handleHeight = 96;

constexpr int faderTop = Bitmap::Knob::top;
constexpr int faderWidth = Bitmap::Knob::width;
constexpr int faderHeight = Bitmap::Knob::height;

struct FaderSlot
{
    const char* legend;
    int x;
};

// The rate slot holds both the free and the synced rate fader.
constexpr std::array<FaderSlot, 7> faderSlots { { { "RATE", Bitmap::Knob::lefts[0] },
                                                  { "DEPTH", Bitmap::Knob::lefts[1] },
                                                  { "DISTANCE", Bitmap::Knob::lefts[2] },
                                                  { "INTENSITY", Bitmap::Knob::lefts[3] },
                                                  { "CROSSOVER", Bitmap::Knob::lefts[4] },
                                                  { "MIX", Bitmap::Knob::lefts[5] },
                                                  { "LEVEL", Bitmap::Knob::lefts[6] } } };

// Legends alternate between two rows so that each can be large enough to read at the
// smallest window size; the rate slot's legend is on the upper row.
// The upper row starts below a handle at the bottom of its travel.
constexpr float legendRowTop[2] = { 656.0f, 694.0f };
constexpr float legendRowHeight = 38.0f;

inline int legendRow (size_t slotIndex)
{
    return (int) (slotIndex % 2);
}

// The handle's centre line travels between these rows (value 1 at the top).
constexpr float travelTop = (float) faderTop + handleHeight / 2.0f;
constexpr float travelBottom = (float) (faderTop + faderHeight) - handleHeight / 2.0f;

// The corner screws, inset from the plate's edges far enough that the window's resize grip
// in the bottom right corner stays clear of its screw even at the smallest size.
constexpr float screwInset = 70.0f;
constexpr float screwRadius = 11.0f;

inline std::array<juce::Point<float>, 4> screwCentres()
{
    const float top = (float) quietTop + screwInset;
    const float bottom = (float) height - screwInset;
    const float right = (float) width - screwInset;
    return { { { screwInset, top }, { right, top }, { screwInset, bottom }, { right, bottom } } };
}

// Engraved above the switch.
constexpr const char* switchLegend = "ON  /  BYPASS";

inline const juce::Rectangle<int>& switchBounds = Bitmap::Switch::bounds;
constexpr int switchFrames = 4;
constexpr int switchHitWidth = Bitmap::Switch::hitWidth;
constexpr int switchHitHeight = Bitmap::Switch::hitHeight;
} // namespace ArtworkLayout
