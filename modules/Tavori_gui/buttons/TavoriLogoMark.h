#pragma once

#include <array>

#include <juce_graphics/juce_graphics.h>

// The maker's mark: three bars leaning right, side by side, each split along its length into
// a shaded left and a lit right facet. The about box's film strip and the top bar's logo
// button both draw it from here, so the two never drift apart.
namespace Tavori::LogoMark
{
using Quad = std::array<juce::Point<float>, 4>;

// In the film strip's 240 x 240 frame, where the mark is centred.
constexpr float frameSize = 240.0f;
constexpr float barWidth = 30.0f;
constexpr float barGap = 12.0f;
constexpr float barLean = 34.0f;
constexpr float top = 61.0f;
constexpr float bottom = 179.0f;
constexpr float left = (frameSize - (3.0f * barWidth + 2.0f * barGap + barLean)) / 2.0f;

// Left and right facet of each bar, brighter from the first bar to the last.
inline const std::array<juce::Colour, 6> facetColours { {
    juce::Colour (168, 38, 35),
    juce::Colour (208, 60, 40),
    juce::Colour (175, 41, 36),
    juce::Colour (223, 72, 42),
    juce::Colour (208, 60, 40),
    juce::Colour (240, 85, 43),
} };

// Corners from the top left, clockwise: top left, top right, bottom right, bottom left.
inline Quad bar (int index)
{
    const float x = left + (float) index * (barWidth + barGap);
    return { { { x + barLean, top }, { x + barLean + barWidth, top }, { x + barWidth, bottom }, { x, bottom } } };
}

// Facet 2i is bar i's left half, facet 2i + 1 its right half.
inline Quad facet (int index)
{
    const auto whole = bar (index / 2);
    const auto topMiddle = whole[0] + (whole[1] - whole[0]) * 0.5f;
    const auto bottomMiddle = whole[3] + (whole[2] - whole[3]) * 0.5f;
    if (index % 2 == 0)
        return { { whole[0], topMiddle, bottomMiddle, whole[3] } };
    return { { topMiddle, whole[1], whole[2], bottomMiddle } };
}
} // namespace Tavori::LogoMark
