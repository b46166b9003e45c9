#pragma once

#include <array>

#include <juce_graphics/juce_graphics.h>

// Where the editor puts its controls on the artwork, in artwork pixels (twice the window's
// base size of 530 x 650).
namespace ArtworkLayout
{
constexpr int width = 1060;
constexpr int height = 1300;

// The top bar and the settings strip cover this band, so the artwork keeps it plain.
constexpr int quietTop = 120;

constexpr int handleWidth = 72;
constexpr int handleHeight = 96;

constexpr int faderTop = 270;
constexpr int faderWidth = 72;
constexpr int faderHeight = 394;

struct FaderSlot
{
    const char* legend;
    int x;
};

// The rate slot holds both the free and the synced rate fader.
constexpr std::array<FaderSlot, 7> faderSlots { { { "RATE", 231 },
                                                  { "DEPTH", 319 },
                                                  { "DISTANCE", 405 },
                                                  { "INTENSITY", 493 },
                                                  { "CROSSOVER", 580 },
                                                  { "MIX", 667 },
                                                  { "LEVEL", 755 } } };

inline juce::Rectangle<int> faderBounds (const FaderSlot& slot)
{
    return { slot.x, faderTop, faderWidth, faderHeight };
}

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

const juce::Rectangle<int> switchBounds { 476, 944, 226, 246 };
constexpr int switchFrames = 4;
// Only this top-left part of a switch frame takes clicks; the rest is the shadow.
constexpr int switchHitWidth = 110;
constexpr int switchHitHeight = 178;
} // namespace ArtworkLayout
