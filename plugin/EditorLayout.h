#pragma once

#include <array>

#include <juce_graphics/juce_graphics.h>

// Where the controls sit on the artwork, in artwork pixels. The artwork is drawn at half
// size, so these are twice the window's base-size pixels.
namespace Bitmap
{
inline constexpr int width = 1060;
inline constexpr int height = 1300;
inline const juce::Rectangle<int> bounds { 0, 0, width, height };

namespace Switch
{
inline const juce::Rectangle<int> bounds { 476, 944, 226, 246 };
// The part of a switch frame that takes clicks; the rest is its shadow.
inline constexpr int hitWidth = 110;
inline constexpr int hitHeight = 178;
} // namespace Switch

namespace Knob
{
// Every fader slot spans the same band; the handle travels inside it.
inline constexpr int top = 270;
inline constexpr int width = 72;
inline constexpr int height = 394;
// Rate (free and synced share it), depth, distance, intensity, crossover, mix, level.
inline constexpr std::array<int, 7> lefts { 231, 319, 405, 493, 580, 667, 755 };
inline const std::array<juce::Rectangle<int>, 7> bounds = [] {
    std::array<juce::Rectangle<int>, 7> slots;
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i] = { lefts[i], top, width, height };
    return slots;
}();
} // namespace Knob

namespace SyncScale
{
// The note-value scale the editor lays over the rate slot's left scale and the 0 to 10
// numerals while SYNC is on: from the fader panel's left edge to just short of the groove.
inline const juce::Rectangle<int> bounds { 146, 296, 116, 342 };
} // namespace SyncScale
} // namespace Bitmap

// The window: base size, host resize limits and the fixed aspect ratio.
namespace EditorSize
{
inline constexpr int baseWidth = 530;
inline constexpr int baseHeight = 650;
// At the largest size the artwork shows at its own resolution.
inline constexpr int minWidth = 375, minHeight = 460, maxWidth = Bitmap::width, maxHeight = Bitmap::height;
// Computed in single precision on purpose: hosts see exactly this ratio.
inline constexpr double aspectRatio = (double) ((float) baseWidth / (float) baseHeight);
inline const juce::Rectangle<int> topBar { 0, 0, baseWidth, 30 };
inline const juce::Rectangle<int> settingsStrip { 0, 29, baseWidth, 31 };
} // namespace EditorSize
