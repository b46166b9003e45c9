#include "plugin/Vst3ParameterValue.h"

#include <cmath>

#include "plugin/SwitchParameter.h"

namespace Vst3ParameterValue
{
double held (const juce::AudioProcessorParameter& parameter, double normalised)
{
    if (dynamic_cast<const SwitchParameter*> (&parameter) != nullptr)
        return SwitchParameter::rounded ((float) normalised);
    // A choice holds one of its steps: the note value shown and played.
    if (auto* choice = dynamic_cast<const juce::AudioParameterChoice*> (&parameter))
        return choice->convertTo0to1 (choice->convertFrom0to1 ((float) normalised));
    // JUCE's own host bypass turns on at one half; it holds 0 or 1 by that rule, so it too
    // reads back what a saved state restores.
    if (parameter.isBoolean())
        return normalised >= 0.5 ? 1.0 : 0.0;
    return normalised;
}

bool hostHoldsOther (double held, double sent)
{
    return std::abs (held - sent) > 1.0e-6;
}
} // namespace Vst3ParameterValue
