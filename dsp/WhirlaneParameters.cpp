/*
 * Turns the rotary effect's normalised float parameter values into host display text, passing them
 * through the engine's mappings and cutting each number to maxLength characters.
 */
#include "dsp/WhirlaneParameters.h"

namespace WhirlaneParameters::Text
{
namespace
{
juce::String cut (const juce::String& text, int maxLength)
{
    return maxLength > 0 ? text.substring (0, maxLength) : text;
}
} // namespace

juce::String rate (float value, int maxLength)
{
    // A value of 0.5 maps to (9^0.5 − 1) × 2.5 = 5 Hz.
    return cut (juce::String (WhirlaneMapping::freeRateHz (value), 2), maxLength);
}

juce::String tenfold (float value, int maxLength)
{
    return cut (juce::String (value * 10.0f, 2), maxLength);
}

juce::String crossover (float value, int maxLength)
{
    return cut (juce::String (juce::roundToInt (WhirlaneMapping::crossoverHz (value))), maxLength);
}

juce::String mix (float value, int maxLength)
{
    const auto dry = juce::String (juce::roundToInt ((1.0f - value) * 100.0f));
    const auto wet = juce::String (juce::roundToInt (value * 100.0f));
    // Dry and wet are cut one by one, so 0.58 reads "Dry: 42%, Wet: 58%".
    return "Dry: " + cut (dry, maxLength) + "%, Wet: " + cut (wet, maxLength) + "%";
}

juce::String percent (float value, int maxLength)
{
    return cut (juce::String (juce::roundToInt (value * 100.0f)), maxLength);
}
} // namespace WhirlaneParameters::Text
