/*
 * Drives each listed switch of the hosted build to unrounded values and checks that the text it
 * shows and the value a reloaded instance restores both follow the side of one half the sent value
 * falls on. Each case loads a fresh host, sets the opposite state, processes a block, sends the
 * value and processes again, then saves the state into a second host and reads the switch back
 * there.
 */
#include <gtest/gtest.h>

#include "tests/HostedWhirlane.h"

// Switches as a DAW drives them through the built bundle.

namespace
{
struct HostedSwitch
{
    const char* id;
    const char* name;
};

// Only the name of each entry is used, to find the parameter through parameterNamed.
const HostedSwitch hostedSwitches[] = {
    { "LWhl_000000", "onBypass" }, { "LWhl_000100", "reverseOn" }, { "LWhl_000600", "crossoverShiftOn" },
    { "LWhl_001100", "stereoOn" }, { "LWhl_001200", "syncOn" },
};

// Returns the first parameter whose name, read up to 1024 characters, matches, or nullptr when
// none does.
juce::AudioProcessorParameter* parameterNamed (HostedWhirlane& host, const juce::String& name)
{
    for (auto* parameter : host.plugin().getParameters())
        if (parameter->getName (1024) == name)
            return parameter;
    return nullptr;
}

juce::AudioBuffer<float> noise (int length, juce::int64 seed)
{
    juce::Random random (seed);
    juce::AudioBuffer<float> buffer (2, length);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < length; ++i)
            buffer.setSample (channel, i, random.nextFloat() * 2.0f - 1.0f);
    return buffer;
}
} // namespace

// A host saves what it hears: a switch sent 0.3 is off, is saved off and comes back off.
TEST (Vst3Switches, UnroundedValuesReloadAsTheySound)
{
    for (const auto& s : hostedSwitches)
        for (const float sent : { 0.0f, 0.3f, 0.5f, 0.5001f, 0.7f, 1.0f })
        {
            // Strictly above one half counts as on, so 0.5 is expected off and 0.5001 on.
            const bool on = sent > 0.5f;
            SCOPED_TRACE (juce::String (s.name) + " sent " + juce::String (sent, 4));

            HostedWhirlane host;
            ASSERT_TRUE (host.isLoaded()) << host.getLoadError().toStdString();
            host.prepare();
            auto* parameter = parameterNamed (host, s.name);
            ASSERT_NE (parameter, nullptr);
            // Starting from the opposite state means the sent value has to move the switch rather
            // than find it already there.
            parameter->setValueNotifyingHost (on ? 0.0f : 1.0f);
            auto block = noise (HostedWhirlane::blockSize, 1);
            host.process (block);
            parameter->setValueNotifyingHost (sent);
            host.process (block);

            EXPECT_EQ (parameter->getText (sent, 1024), on ? "On" : "Off");

            juce::MemoryBlock state;
            host.plugin().getStateInformation (state);
            HostedWhirlane reloaded;
            ASSERT_TRUE (reloaded.isLoaded());
            reloaded.plugin().setStateInformation (state.getData(), (int) state.getSize());
            auto* restored = parameterNamed (reloaded, s.name);
            // The restored value is exactly 0 or 1, never the 0.3 or 0.7 that was sent.
            EXPECT_EQ (restored->getValue(), on ? 1.0f : 0.0f);
            EXPECT_EQ (restored->getText (restored->getValue(), 1024), on ? "On" : "Off");
        }
}
