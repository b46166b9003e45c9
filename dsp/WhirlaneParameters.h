#pragma once

#include <array>

#include <juce_core/juce_core.h>

#include "dsp/Whirlane.h"
#include "dsp/WhirlaneMapping.h"

// Every parameter of the rotary effect, declared once: the engine takes its names and
// defaults from here, the processor its host parameters and their document keys, the
// editor and the preset tool their defaults. A row's place in the table is its host index.
namespace WhirlaneParameters
{
enum class Kind
{
    toggle, // on above one half
    number, // normalised 0..1
    choice  // a note value, carried as index / WhirlaneMapping::lastSyncIndex
};

// The texts hosts show for the float parameters. maxLength < 1 means no limit.
namespace Text
{
juce::String rate (float value, int maxLength);
juce::String tenfold (float value, int maxLength);
juce::String crossover (float value, int maxLength);
juce::String mix (float value, int maxLength);
juce::String percent (float value, int maxLength);
} // namespace Text

using TextRule = juce::String (*) (float value, int maxLength);

struct Parameter
{
    Whirlane::Parameter index; // the engine's parameter index, which the host index equals
    const char* id;            // what hosts keep in projects and automation
    const char* hostName;      // also the key in preset and state documents
    const char* moduleName;    // the engine's name for it, which may differ in meaning: see "DryLevel"
    Kind kind;
    float hostDefault;   // a toggle 0 or 1, a choice its index
    float moduleDefault; // what the engine starts with on its own; normalised
    const char* label;
    TextRule text; // nullptr: JUCE's own text (On/Off, the choice's name)
};

inline constexpr std::array<Parameter, Whirlane::numParameters> all { {
    // "onBypass" on means the effect is on; off bypasses it.
    { Whirlane::onBypassIndex, "LWhl_000000", "onBypass", "OnBypass", Kind::toggle, 1.0f, 1.0f, "", nullptr },
    { Whirlane::reverseOnIndex, "LWhl_000100", "reverseOn", "ReverseOn", Kind::toggle, 0.0f, 0.0f, "", nullptr },
    { Whirlane::rateIndex, "LWhl_000200", "rate", "Rate", Kind::number, 0.59454f, 0.5f, "Hz", Text::rate },
    { Whirlane::rateSyncIndex, "LWhl_000201", "rateSync", "RateSync", Kind::choice, 3.0f, 0.16666667f, "", nullptr },
    { Whirlane::depthIndex, "LWhl_000300", "depth", "Depth", Kind::number, 0.7933f, 0.5f, "", Text::tenfold },
    // "distance" is the depth of the level modulation, "intensity" the Doppler sweep width (0 to 1 ms).
    { Whirlane::distanceIndex, "LWhl_000400", "distance", "Distance", Kind::number, 0.68994f, 0.5f, "", Text::tenfold },
    { Whirlane::intensityIndex, "LWhl_000500", "intensity", "Intensity", Kind::number, 1.0f, 0.5f, "", Text::tenfold },
    { Whirlane::crossoverShiftOnIndex, "LWhl_000600", "crossoverShiftOn", "CrossoverShiftOn", Kind::toggle, 0.0f, 0.0f, "", nullptr },
    { Whirlane::crossoverFreqIndex, "LWhl_000700", "crossoverFreq", "CrossoverFreq", Kind::number, 0.37727f, 0.5f, "Hz", Text::crossover },
    { Whirlane::mixIndex, "LWhl_000800", "mix", "Mix", Kind::number, 0.58013f, 0.5f, "", Text::mix },
    // The engine's "DryLevel" is the output level of dry and wet together, the host's "level".
    { Whirlane::dryLevelIndex, "LWhl_000900", "level", "DryLevel", Kind::number, 0.76244f, 0.5f, "", Text::tenfold },
    { Whirlane::widthIndex, "LWhl_001000", "width", "Width", Kind::number, 0.5f, 0.5f, "%", Text::percent },
    { Whirlane::stereoOnIndex, "LWhl_001100", "stereoOn", "StereoOn", Kind::toggle, 0.0f, 0.0f, "", nullptr },
    { Whirlane::syncOnIndex, "LWhl_001200", "syncOn", "SyncOn", Kind::toggle, 0.0f, 0.0f, "", nullptr },
} };

// The processor hands host parameter i to engine parameter i.
constexpr bool hostOrderIsEngineOrder()
{
    for (size_t i = 0; i < all.size(); ++i)
        if ((size_t) all[i].index != i)
            return false;
    return true;
}
static_assert (hostOrderIsEngineOrder());

// The engine's parameter at index, or nullptr outside the table.
constexpr const Parameter* atIndex (int index)
{
    return index >= 0 && index < (int) all.size() ? &all[(size_t) index] : nullptr;
}
} // namespace WhirlaneParameters
