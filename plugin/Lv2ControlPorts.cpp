/*
 * Maps each parameter to a port kind and converts between normalised and port values. An instance
 * keeps one Port per processor parameter, in processor order, numbered from the first port index.
 * It takes the host's buffers through connect. Each block, applyHostChanges compares every
 * connected buffer with the value seen last and writes only values that moved. stateRestored
 * resets that comparison.
 */
#include "plugin/Lv2ControlPorts.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace
{
// Beyond this a discrete parameter is shown as a plain range rather than a list of steps.
constexpr int mostChoices = 1000;
} // namespace

Lv2ControlPorts::Kind Lv2ControlPorts::kindOf (const juce::AudioProcessorParameter& parameter)
{
    if (parameter.isBoolean())
        return Kind::toggle;
    const int steps = parameter.getNumSteps();
    // A discrete parameter with 2 steps is not a choice: unless it reports itself boolean it falls
    // through to normalised. So does one with more than mostChoices steps.
    if (parameter.isDiscrete() && steps > 2 && steps <= mostChoices)
        return Kind::choice;
    return Kind::normalised;
}

int Lv2ControlPorts::maximumOf (const juce::AudioProcessorParameter& parameter)
{
    return kindOf (parameter) == Kind::choice ? parameter.getNumSteps() - 1 : 1;
}

float Lv2ControlPorts::toPort (const juce::AudioProcessorParameter& parameter, float normalised)
{
    switch (kindOf (parameter))
    {
        case Kind::toggle: return normalised > 0.5f ? 1.0f : 0.0f;
        // With 5 steps the last index is 4: a normalised 0.6 gives 0.6 * 4 = 2.4, rounded to port
        // value 2.
        case Kind::choice: return (float) juce::roundToInt (juce::jlimit (0.0f, 1.0f, normalised) * (float) maximumOf (parameter));
        case Kind::normalised: break;
    }
    return normalised;
}

float Lv2ControlPorts::fromPort (const juce::AudioProcessorParameter& parameter, float portValue)
{
    if (std::isnan (portValue))
        return parameter.getDefaultValue();

    switch (kindOf (parameter))
    {
        case Kind::toggle: return portValue > 0.5f ? 1.0f : 0.0f;
        case Kind::choice:
        {
            const int last = maximumOf (parameter);
            // Port value 2.6 on a 5-step choice rounds to index 3 and returns 3 / 4 = 0.75. Values
            // outside 0..4 are clamped first.
            const float index = std::round (juce::jlimit (0.0f, (float) last, portValue));
            return index / (float) last;
        }
        case Kind::normalised: break;
    }
    return juce::jlimit (0.0f, 1.0f, portValue);
}

juce::String Lv2ControlPorts::symbolOf (const juce::AudioProcessorParameter& parameter)
{
    juce::String symbol;
    // Each character that is not an ASCII letter or digit becomes an underscore, so "Rate (Hz)"
    // gives "Rate__Hz_".
    for (const auto character : parameter.getName (1024))
        symbol += juce::CharacterFunctions::isLetterOrDigit (character) && character < 128 ? character : (juce::juce_wchar) '_';
    // The symbol may not be empty or start with a digit, so an underscore goes in front.
    if (symbol.isEmpty() || juce::CharacterFunctions::isDigit (symbol[0]))
        symbol = "_" + symbol;
    return symbol;
}

Lv2ControlPorts::Lv2ControlPorts (juce::AudioProcessor& processor, uint32_t firstPortIndex) : first (firstPortIndex)
{
    for (auto* parameter : processor.getParameters())
        ports.push_back ({ parameter });
}

bool Lv2ControlPorts::connect (uint32_t port, void* data)
{
    // The first test keeps the unsigned port - first from wrapping before the bound check.
    if (port < first || port - first >= ports.size())
        return false;
    ports[port - first].buffer = static_cast<const float*> (data);
    return true;
}

void Lv2ControlPorts::applyHostChanges()
{
    for (auto& port : ports)
    {
        if (port.buffer == nullptr)
            continue;

        const float value = *port.buffer;
        // Compared as bits: a NaN the host leaves in place is not a new value each block.
        const bool changed = ! port.seen || std::memcmp (&value, &port.lastSeen, sizeof value) != 0;
        // adoptNext is cleared on every pass, so only the first block after a restore takes the
        // port's value as seen without applying it.
        const bool adopt = std::exchange (port.adoptNext, false);
        port.lastSeen = value;
        port.seen = true;
        if (adopt || ! changed || std::isnan (value))
            continue;

        const float normalised = fromPort (*port.parameter, value);
        if (normalised != port.parameter->getValue())
            port.parameter->setValueNotifyingHost (normalised);
    }
}

void Lv2ControlPorts::stateRestored()
{
    for (auto& port : ports)
    {
        // A port not yet connected adopts whatever its first block brings. A connected one records
        // its present buffer value as the baseline.
        port.adoptNext = port.buffer == nullptr;
        port.seen = port.buffer != nullptr;
        if (port.seen)
            port.lastSeen = *port.buffer;
    }
}
