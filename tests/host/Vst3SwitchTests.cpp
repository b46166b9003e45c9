#include <atomic>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/HostedWhirlane.h"

// Switches and bypass as a DAW drives them through the built bundle.

namespace
{
struct HostedSwitch
{
    const char* id;
    const char* name;
};

const HostedSwitch hostedSwitches[] = {
    { "LWhl_000000", "onBypass" }, { "LWhl_000100", "reverseOn" }, { "LWhl_000600", "crossoverShiftOn" },
    { "LWhl_001100", "stereoOn" }, { "LWhl_001200", "syncOn" },
};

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

bool sameBits (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int start, int length)
{
    for (int channel = 0; channel < 2; ++channel)
        if (std::memcmp (a.getReadPointer (channel, start), b.getReadPointer (channel, start), sizeof (float) * (size_t) length) != 0)
            return false;
    return true;
}
} // namespace

// A host saves what it hears: a switch sent 0.3 is off, is saved off and comes back off.
TEST (Vst3Switches, UnroundedValuesReloadAsTheySound)
{
    for (const auto& s : hostedSwitches)
        for (const float sent : { 0.0f, 0.3f, 0.5f, 0.5001f, 0.7f, 1.0f })
        {
            const bool on = sent > 0.5f;
            SCOPED_TRACE (juce::String (s.name) + " sent " + juce::String (sent, 4));

            HostedWhirlane host;
            ASSERT_TRUE (host.isLoaded()) << host.getLoadError().toStdString();
            host.prepare();
            auto* parameter = parameterNamed (host, s.name);
            ASSERT_NE (parameter, nullptr);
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
            EXPECT_EQ (restored->getValue(), on ? 1.0f : 0.0f);
            EXPECT_EQ (restored->getText (restored->getValue(), 1024), on ? "On" : "Off");
        }
}

// The host's bypass and our switch, engaged and released at the same blocks, give the same
// samples: fade out, untouched audio, fade back in. Our switch keeps its own value meanwhile.
TEST (Vst3Bypass, HostBypassSoundsLikeOurSwitch)
{
    constexpr int blocks = 160, engageAt = 40, releaseAt = 100;
    const auto input = noise (blocks * HostedWhirlane::blockSize, 2);

    const auto render = [&] (HostedWhirlane& host, juce::AudioProcessorParameter& control, float engaged, float released) {
        host.prepare();
        auto output = input;
        for (int b = 0; b < blocks; ++b)
        {
            if (b == engageAt)
                control.setValueNotifyingHost (engaged);
            if (b == releaseAt)
                control.setValueNotifyingHost (released);
            juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), 2, b * HostedWhirlane::blockSize, HostedWhirlane::blockSize);
            host.process (block);
        }
        return output;
    };

    HostedWhirlane byHost, bySwitch;
    ASSERT_TRUE (byHost.isLoaded() && bySwitch.isLoaded());
    auto* hostBypass = byHost.plugin().getBypassParameter();
    auto* onBypass = parameterNamed (bySwitch, "onBypass");
    ASSERT_NE (hostBypass, nullptr);
    ASSERT_NE (onBypass, nullptr);

    const auto fromHost = render (byHost, *hostBypass, 1.0f, 0.0f);
    const auto fromSwitch = render (bySwitch, *onBypass, 0.0f, 1.0f);

    const int block = HostedWhirlane::blockSize;
    for (int b = 0; b < blocks; ++b)
        EXPECT_TRUE (sameBits (fromHost, fromSwitch, b * block, block)) << "block " << b;

    // Not trivially equal: bypassed well after the fade, processed again after the release.
    const int quiet = (engageAt + 10) * block;
    EXPECT_TRUE (sameBits (fromHost, input, quiet, (releaseAt - engageAt - 10) * block));
    EXPECT_FALSE (sameBits (fromHost, input, (releaseAt + 10) * block, block));

    // The host's bypass is not ours: the switch and the saved state still say on.
    hostBypass->setValueNotifyingHost (1.0f);
    auto block1 = noise (block, 3);
    byHost.process (block1);
    EXPECT_EQ (parameterNamed (byHost, "onBypass")->getValue(), 1.0f);
    juce::MemoryBlock state;
    byHost.plugin().getStateInformation (state);
    HostedWhirlane reloaded;
    ASSERT_TRUE (reloaded.isLoaded());
    reloaded.plugin().setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_EQ (parameterNamed (reloaded, "onBypass")->getValue(), 1.0f);
}

// A validator's sequence, which hosts no transport: the host's own controls set every
// parameter many times over, then its automation thread sets them all before each block while
// the host's timer passes the automation on to the plug-in's controller; then the host saves,
// changes one value and restores. What the host held before comes back, for every parameter:
// a switch at exactly 0 or 1 (the host keeps no value the plug-in rounded), and the state
// saved is the values the host held.
TEST (Vst3Switches, HostHoldsWhatItsSavedStateRestoresAfterChangesFromTwoThreads)
{
    HostedWhirlane host;
    ASSERT_TRUE (host.isLoaded());
    constexpr int blockLength = 32;
    auto& plugin = host.plugin();
    plugin.setPlayHead (nullptr);
    host.prepare (44100.0, blockLength);
    juce::Array<juce::AudioProcessorParameter*> parameters;
    for (auto* parameter : plugin.getParameters())
        if (parameter->isAutomatable() && parameter != plugin.getBypassParameter())
            parameters.add (parameter);
    ASSERT_EQ (parameters.size(), 15); // with the program

    for (int round = 0; round < 5; ++round)
    {
        SCOPED_TRACE ("round " + std::to_string (round));
        juce::Random random (200 + round);
        for (int i = 0; i < 500; ++i)
            for (auto* parameter : parameters)
                parameter->setValueNotifyingHost (random.nextFloat());

        std::atomic<bool> automating { true };
        std::thread automation ([&plugin, &parameters, &automating, round] {
            juce::Random values (100 + round);
            juce::AudioBuffer<float> block (2, blockLength);
            juce::MidiBuffer midi;
            for (int i = 0; i < 500; ++i)
            {
                for (auto* parameter : parameters)
                    parameter->setValue (values.nextFloat());
                block.clear();
                plugin.processBlock (block, midi);
            }
            automating = false;
        });
        while (automating)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        automation.join();

        juce::MemoryBlock state;
        plugin.getStateInformation (state);
        std::vector<float> held;
        for (auto* parameter : parameters)
            held.push_back (parameter->getValue());

        for (auto* changed : parameters)
        {
            changed->setValue (random.nextFloat());
            plugin.setStateInformation (state.getData(), (int) state.getSize());
            for (int i = 0; i < parameters.size(); ++i)
            {
                const auto name = parameters[i]->getName (1024);
                // Floats are saved with five decimals; switches and the choice exactly.
                const float tolerance = parameters[i]->isDiscrete() ? 0.0f : 0.000006f;
                ASSERT_NEAR (parameters[i]->getValue(), held[(size_t) i], tolerance)
                    << name << " after " << changed->getName (1024) << " was changed and the state restored";
                if (parameters[i]->isBoolean())
                {
                    ASSERT_TRUE (held[(size_t) i] == 0.0f || held[(size_t) i] == 1.0f) << name << " held " << held[(size_t) i];
                }
            }
        }
    }
}
