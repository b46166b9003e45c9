#pragma once

namespace juce
{
class AudioProcessorParameter;
}

// The value our VST3 controller keeps for what a host sends: what the parameter itself
// holds once it takes that value. A switch (ours, or the host bypass) holds 0 or 1 and a
// choice one of its steps, so a host that sends 0.3 to a switch reads back 0, as it plays
// and as a saved state restores it; other parameters keep what was sent.
namespace Vst3ParameterValue
{
double held (const juce::AudioProcessorParameter& parameter, double normalised);
// Whether a host that keeps its own copy of what it sent now holds another value than the
// parameter: further apart than a float's rounding, as hosts pass values through floats.
bool hostHoldsOther (double held, double sent);
} // namespace Vst3ParameterValue
