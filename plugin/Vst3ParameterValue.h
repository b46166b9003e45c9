#pragma once

namespace juce
{
class AudioProcessorParameter;
}

// The value our VST3 controller keeps for what a host sends: what the parameter itself
// holds once it takes that value. A switch (ours, or the host bypass) holds 0 or 1, so a
// host that sends 0.3 reads back 0, as it plays and as a saved state restores it; other
// parameters keep what was sent.
namespace Vst3ParameterValue
{
double held (const juce::AudioProcessorParameter& parameter, double normalised);
} // namespace Vst3ParameterValue
