#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "dsp/WhirlaneParameters.h"
#include "plugin/Lv2ControlPorts.h"
#include "plugin/Lv2Turtle.h"
#include "plugin/Lv2UiControls.h"
#include "plugin/PluginProcessor.h"

// The parameters as LV2 control ports: what each port carries, and which port values reach
// the plug-in before a block.

namespace
{
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

juce::AudioProcessorParameter& parameterNamed (juce::AudioProcessor& processor, const juce::String& name)
{
    for (auto* parameter : processor.getParameters())
        if (parameter->getName (100) == name)
            return *parameter;
    ADD_FAILURE() << "no parameter " << name;
    return *processor.getParameters().getFirst();
}
} // namespace

TEST (Lv2ControlPorts, EachParameterIsASwitchAChoiceOrANormalisedValue)
{
    LumikerWhirlaneAudioProcessor processor;
    for (const auto& row : WhirlaneParameters::all)
    {
        SCOPED_TRACE (row.hostName);
        const auto& parameter = parameterNamed (processor, row.hostName);
        EXPECT_EQ (Lv2ControlPorts::symbolOf (parameter), row.hostName);
        switch (row.kind)
        {
            case WhirlaneParameters::Kind::toggle:
                EXPECT_EQ (Lv2ControlPorts::kindOf (parameter), Lv2ControlPorts::Kind::toggle);
                EXPECT_EQ (Lv2ControlPorts::maximumOf (parameter), 1);
                break;
            case WhirlaneParameters::Kind::choice:
                EXPECT_EQ (Lv2ControlPorts::kindOf (parameter), Lv2ControlPorts::Kind::choice);
                EXPECT_EQ (Lv2ControlPorts::maximumOf (parameter), WhirlaneMapping::lastSyncIndex);
                break;
            case WhirlaneParameters::Kind::number:
                EXPECT_EQ (Lv2ControlPorts::kindOf (parameter), Lv2ControlPorts::Kind::normalised);
                EXPECT_EQ (Lv2ControlPorts::maximumOf (parameter), 1);
                break;
        }
        // A port's default is the host default in the port's own terms (the continuous
        // parameters hold values on a grid of 0.00001).
        EXPECT_FLOAT_EQ (Lv2ControlPorts::toPort (parameter, parameter.getDefaultValue()), row.hostDefault);
    }
}

TEST (Lv2ControlPorts, PortValuesBecomeValuesTheParameterCanHold)
{
    LumikerWhirlaneAudioProcessor processor;
    const auto& onBypass = parameterNamed (processor, "onBypass");
    const auto& rateSync = parameterNamed (processor, "rateSync");
    const auto& depth = parameterNamed (processor, "depth");
    const struct
    {
        const juce::AudioProcessorParameter& parameter;
        float port, normalised;
    } cases[] = {
        { onBypass, 0.0f, 0.0f },
        { onBypass, 0.5f, 0.0f },
        { onBypass, 0.51f, 1.0f },
        { onBypass, 1.0f, 1.0f },
        { onBypass, 7.0f, 1.0f },
        { onBypass, -infinity, 0.0f },
        { rateSync, 8.0f, 8.0f / 18.0f },
        { rateSync, 8.4f, 8.0f / 18.0f },
        { rateSync, 8.6f, 9.0f / 18.0f },
        { rateSync, -3.0f, 0.0f },
        { rateSync, 40.0f, 1.0f },
        { rateSync, infinity, 1.0f },
        { depth, 0.25f, 0.25f },
        { depth, -0.5f, 0.0f },
        { depth, 1.5f, 1.0f },
        { depth, notANumber, depth.getDefaultValue() },
    };
    for (const auto& c : cases)
        EXPECT_EQ (Lv2ControlPorts::fromPort (c.parameter, c.port), c.normalised) << c.parameter.getName (100) << " " << c.port;

    // The index a choice's port carries is the one the normalised value stands for.
    for (int index = 0; index <= 18; ++index)
        EXPECT_EQ (Lv2ControlPorts::toPort (rateSync, (float) index / 18.0f), (float) index);
}

TEST (Lv2Turtle, NumbersReadBackAsTheSameFloat)
{
    for (const float value : { 0.0f, 1.0f, 0.59454f, 0.7933f, 1.0f / 3.0f, 1.0e-7f, 18.0f })
        EXPECT_EQ (std::strtof (Lv2Turtle::number (value).toRawUTF8(), nullptr), value) << Lv2Turtle::number (value);
}

//==============================================================================
namespace
{
// A processor with its ports connected to buffers a test plays the host with.
class HostPorts : public testing::Test
{
protected:
    static constexpr uint32_t firstPort = 9;

    void SetUp() override
    {
        for (int i = 0; i < processor.getParameters().size(); ++i)
        {
            const auto& parameter = *processor.getParameters()[i];
            buffers.push_back (Lv2ControlPorts::toPort (parameter, parameter.getDefaultValue()));
        }
        for (size_t i = 0; i < buffers.size(); ++i)
            ASSERT_TRUE (ports.connect (firstPort + (uint32_t) i, &buffers[i]));
        EXPECT_FALSE (ports.connect (firstPort - 1, &spare));
        EXPECT_FALSE (ports.connect (firstPort + (uint32_t) buffers.size(), &spare));
    }

    float& port (const char* name) { return buffers[(size_t) parameterNamed (processor, name).getParameterIndex()]; }
    float value (const char* name) { return parameterNamed (processor, name).getValue(); }

    LumikerWhirlaneAudioProcessor processor;
    Lv2ControlPorts ports { processor, firstPort };
    std::vector<float> buffers;
    float spare = 0.0f;
};
} // namespace

TEST_F (HostPorts, TheFirstBlockAppliesEveryPortAHostRestored)
{
    port ("depth") = 0.25f;
    port ("stereoOn") = 1.0f;
    port ("rateSync") = 8.0f;

    ports.applyHostChanges();

    EXPECT_FLOAT_EQ (value ("depth"), 0.25f);
    EXPECT_FLOAT_EQ (value ("stereoOn"), 1.0f);
    EXPECT_FLOAT_EQ (value ("rateSync"), 8.0f / 18.0f);
}

TEST_F (HostPorts, OnlyAPortTheHostChangedIsApplied)
{
    ports.applyHostChanges();
    processor.setCurrentProgram (1);
    parameterNamed (processor, "depth").setValueNotifyingHost (0.1f);
    parameterNamed (processor, "mix").setValueNotifyingHost (0.9f);

    // The host moves the width alone: the depth and mix set inside stay.
    port ("width") = 0.8f;
    for (int block = 0; block < 3; ++block)
        ports.applyHostChanges();

    EXPECT_FLOAT_EQ (value ("width"), 0.8f);
    EXPECT_FLOAT_EQ (value ("depth"), 0.1f);
    EXPECT_FLOAT_EQ (value ("mix"), 0.9f);
    EXPECT_EQ (processor.getCurrentProgram(), 1);

    // Applied once: a later change inside is not undone by the port the host left alone.
    parameterNamed (processor, "width").setValueNotifyingHost (0.3f);
    ports.applyHostChanges();
    EXPECT_FLOAT_EQ (value ("width"), 0.3f);
}

// A host restores a state with its ports holding older values, then moves one of them.
TEST_F (HostPorts, ARestoredStateWinsOverPortsTheHostHasNotMovedSince)
{
    ports.applyHostChanges();
    port ("depth") = 0.9f; // stale: what the host held before it restored the state
    parameterNamed (processor, "depth").setValueNotifyingHost (0.4f);
    parameterNamed (processor, "mix").setValueNotifyingHost (0.2f);

    ports.stateRestored();
    port ("mix") = 0.7f;
    ports.applyHostChanges();

    EXPECT_FLOAT_EQ (value ("depth"), 0.4f);
    EXPECT_FLOAT_EQ (value ("mix"), 0.7f);
}

// A port the host connects only after restoring the state comes with a value that is older
// than the state.
TEST (Lv2ControlPortsRestore, APortConnectedAfterTheRestoreDoesNotUndoIt)
{
    LumikerWhirlaneAudioProcessor processor;
    Lv2ControlPorts ports (processor, 0);
    auto& depth = parameterNamed (processor, "depth");
    depth.setValueNotifyingHost (0.4f);

    ports.stateRestored();
    float buffer = 0.9f;
    ASSERT_TRUE (ports.connect ((uint32_t) depth.getParameterIndex(), &buffer));
    ports.applyHostChanges();
    EXPECT_FLOAT_EQ (depth.getValue(), 0.4f);

    buffer = 0.6f;
    ports.applyHostChanges();
    EXPECT_FLOAT_EQ (depth.getValue(), 0.6f);
}

TEST_F (HostPorts, ANaNLeftInAPortIsNeverApplied)
{
    const float before = value ("crossoverFreq");
    port ("crossoverFreq") = notANumber;
    for (int block = 0; block < 3; ++block)
        ports.applyHostChanges();
    EXPECT_EQ (value ("crossoverFreq"), before);
}

//==============================================================================
namespace
{
// What the window tells the host, in order: "b3" touch begins on port 3, "v3=0.5" a value,
// "e3" touch ends.
struct HostLog
{
    Lv2UiControls::Write write()
    {
        return [this] (uint32_t port, float value) {
            events.push_back ("v" + std::to_string (port) + "=" + juce::String (value).toStdString());
        };
    }
    Lv2UiControls::Touch touch()
    {
        return [this] (uint32_t port, bool grabbed) { events.push_back ((grabbed ? "b" : "e") + std::to_string (port)); };
    }
    std::vector<std::string> events;
};
} // namespace

TEST (Lv2UiControls, WritesTheWindowsChangesInsideTouchGestures)
{
    juce::ScopedJuceInitialiser_GUI gui;
    LumikerWhirlaneAudioProcessor processor;
    auto& depth = parameterNamed (processor, "depth");
    auto& syncOn = parameterNamed (processor, "syncOn");
    HostLog host;
    {
        Lv2UiControls controls (processor, 10, host.write(), host.touch());
        controls.hostValue (10 + (uint32_t) depth.getParameterIndex(), 0.5f);

        depth.beginChangeGesture();
        depth.setValueNotifyingHost (0.5f); // what the host already holds: not echoed
        depth.setValueNotifyingHost (0.25f);
        depth.endChangeGesture();
        depth.endChangeGesture();            // a second end is not the host's business
        syncOn.setValueNotifyingHost (0.7f); // a switch reaches the host as it holds it

        syncOn.beginChangeGesture(); // left open when the window closes
    }
    const auto depthPort = std::to_string (10 + depth.getParameterIndex());
    const auto syncPort = std::to_string (10 + syncOn.getParameterIndex());
    const std::vector<std::string> expected { "b" + depthPort, "v" + depthPort + "=0.25",
                                              "e" + depthPort, "v" + syncPort + "=1",
                                              "b" + syncPort,  "e" + syncPort };
    EXPECT_EQ (host.events, expected);
}

TEST (Lv2UiControls, ChangesFromTheHostsAudioThreadAreNotWrittenBack)
{
    juce::ScopedJuceInitialiser_GUI gui;
    LumikerWhirlaneAudioProcessor processor;
    auto& mix = parameterNamed (processor, "mix");
    mix.setValueNotifyingHost (0.1f);
    HostLog host;
    Lv2UiControls controls (processor, 0, host.write(), nullptr);

    std::thread audio ([&] { mix.setValueNotifyingHost (0.3f); });
    audio.join();
    EXPECT_TRUE (host.events.empty());

    // As a host does when the window opens, it says what each port holds.
    for (auto* parameter : processor.getParameters())
        controls.hostValue ((uint32_t) parameter->getParameterIndex(), Lv2ControlPorts::toPort (*parameter, parameter->getValue()));

    // A program change made in the window reaches the host as values, with no gestures.
    processor.setCurrentProgram (2);
    const std::vector<std::string> expected { "v" + std::to_string (mix.getParameterIndex()) + "="
                                              + juce::String (mix.getDefaultValue()).toStdString() };
    EXPECT_EQ (host.events, expected);
}
