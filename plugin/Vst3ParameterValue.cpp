#include "plugin/Vst3ParameterValue.h"

#include "plugin/SwitchParameter.h"

namespace Vst3ParameterValue
{
double held (const juce::AudioProcessorParameter& parameter, double normalised)
{
    if (dynamic_cast<const SwitchParameter*> (&parameter) != nullptr)
        return SwitchParameter::rounded ((float) normalised);
    // JUCE's own host bypass turns on at one half; it holds 0 or 1 by that rule, so it too
    // reads back what a saved state restores.
    if (parameter.isBoolean())
        return normalised >= 0.5 ? 1.0 : 0.0;
    return normalised;
}
} // namespace Vst3ParameterValue
