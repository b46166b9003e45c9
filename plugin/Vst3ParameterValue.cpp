#include "plugin/Vst3ParameterValue.h"

#include "plugin/SwitchParameter.h"

namespace Vst3ParameterValue
{
double held (const juce::AudioProcessorParameter& parameter, double normalised)
{
    // JUCE's own host bypass is not one of ours and keeps the raw value, as it always did.
    if (dynamic_cast<const SwitchParameter*> (&parameter) != nullptr)
        return SwitchParameter::rounded ((float) normalised);
    return normalised;
}
} // namespace Vst3ParameterValue
