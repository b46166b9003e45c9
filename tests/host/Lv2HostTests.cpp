#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "tests/support/ExpectedParameters.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/HostedWhirlane.h"
#include "tests/support/ProcessorTestSupport.h"

// The LV2 bundle as an LV2 host loads it, beside the VST3 bundle of the same build: one
// plug-in, so the same parameters, the same sound to the bit and the same state.

namespace
{
using Settings = std::vector<std::pair<const char*, float>>;

void apply (HostedWhirlane& host, const Settings& settings)
{
    for (const auto& [name, value] : settings)
    {
        auto* parameter = host.findParameterNamed (name);
        ASSERT_NE (parameter, nullptr) << name;
        parameter->setValueNotifyingHost (value);
    }
}

juce::AudioBuffer<float> listen (HostedWhirlane& host, int channels)
{
    auto buffer = noiseBuffer (channels, 40 * HostedWhirlane::blockSize, 11);
    host.process (buffer);
    return buffer;
}

class Lv2Host : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (vst3.isLoaded()) << vst3.getLoadError().toStdString();
        ASSERT_TRUE (lv2.isLoaded()) << lv2.getLoadError().toStdString();
    }

    HostedWhirlane vst3 { PluginFormat::vst3 };
    HostedWhirlane lv2 { PluginFormat::lv2 };
};
} // namespace

//==============================================================================
TEST (Lv2Description, NamesTheSameEffectUnderItsUri)
{
    const auto lv2 = HostedWhirlane::describeBundle (PluginFormat::lv2);
    const auto vst3 = HostedWhirlane::describeBundle (PluginFormat::vst3);

    EXPECT_EQ (lv2.pluginFormatName, "LV2");
    EXPECT_EQ (lv2.fileOrIdentifier, WHIRLANE_LV2_URI);
    EXPECT_EQ (lv2.name, vst3.name);
    EXPECT_EQ (lv2.manufacturerName, vst3.manufacturerName);
    EXPECT_FALSE (lv2.isInstrument);
    EXPECT_EQ (lv2.numInputChannels, 2);
    EXPECT_EQ (lv2.numOutputChannels, 2);
}

// Each parameter is a control port under its host name, with the host default; besides them
// the host shows its own bypass, made from the LV2 "enabled" port. A switch is a toggle, the
// note value a list of the note names the VST3 shows, every other parameter a plain range.
TEST_F (Lv2Host, PublishesTheParametersAsControlPortsWithTheirDefaultsAndNoteNames)
{
    int previousIndex = -1;
    for (const auto& row : expectedParameters)
    {
        SCOPED_TRACE (row.name);
        auto* parameter = lv2.findParameterNamed (row.name);
        auto* twin = vst3.findParameterNamed (row.name);
        ASSERT_NE (parameter, nullptr);
        ASSERT_NE (twin, nullptr);
        EXPECT_GT (parameter->getParameterIndex(), previousIndex) << "out of host order";
        previousIndex = parameter->getParameterIndex();
        EXPECT_NEAR (parameter->getValue(), row.defaultValue, 1.0e-6f);
        EXPECT_EQ (parameter->isBoolean(), row.steps == 2);
        EXPECT_EQ (parameter->isDiscrete(), row.steps != 0);
        if (row.steps > 2)
        {
            ASSERT_EQ (parameter->getNumSteps(), row.steps);
            for (int step = 0; step < row.steps; ++step)
            {
                const float value = (float) step / (float) (row.steps - 1);
                EXPECT_EQ (parameter->getText (value, 64), twin->getText (value, 64)) << step;
            }
        }
    }
    EXPECT_EQ (lv2.plugin().getParameters().size(), numExpectedParameters + 1);
}

// JUCE's LV2 client offers the plug-in's default layout only; its channels are those of the
// VST3's stereo layout.
TEST_F (Lv2Host, RunsInStereo)
{
    const auto stereo = juce::AudioChannelSet::stereo();
    EXPECT_TRUE (lv2.setLayout (stereo, stereo));
    EXPECT_EQ (lv2.plugin().getTotalNumInputChannels(), 2);
    EXPECT_EQ (lv2.plugin().getTotalNumOutputChannels(), 2);
}

// The plug-in's own window, embedded by the host as an X11 UI.
TEST_F (Lv2Host, OpensTheSameEditor)
{
    ASSERT_TRUE (lv2.plugin().hasEditor());
    std::unique_ptr<juce::AudioProcessorEditor> editor (lv2.plugin().createEditor());
    ASSERT_NE (editor, nullptr);
    editor->addToDesktop (0);
    editor->setVisible (true);
    pumpMessages (100);
    EXPECT_EQ (editor->getWidth(), 530);
    EXPECT_EQ (editor->getHeight(), 650);
    pumpMessages (100);
    editor.reset();
}

//==============================================================================
namespace
{
struct SoundCase
{
    const char* name;
    Settings settings;
    double bpm;
};

const SoundCase soundCases[] = {
    { "Defaults", {}, 120.0 },
    { "StereoReversedShifted",
      { { "stereoOn", 1.0f }, { "reverseOn", 1.0f }, { "crossoverShiftOn", 1.0f }, { "width", 0.9f }, { "rate", 0.3f } },
      120.0 },
    { "SyncedToTheHostTempo", { { "syncOn", 1.0f }, { "rateSync", 8.0f / 18.0f }, { "mix", 0.8f } }, 96.0 },
    { "Bypassed", { { "onBypass", 0.0f } }, 120.0 },
};

void PrintTo (const SoundCase& soundCase, std::ostream* out)
{
    *out << soundCase.name;
}

class Lv2HostSound : public Lv2Host, public testing::WithParamInterface<SoundCase>
{
};
} // namespace

TEST_P (Lv2HostSound, IsTheVst3sToTheBit)
{
    const auto stereo = juce::AudioChannelSet::stereo();
    for (auto* host : { &vst3, &lv2 })
    {
        ASSERT_TRUE (host->setLayout (stereo, stereo));
        host->setTempo (GetParam().bpm);
        host->prepare();
        apply (*host, GetParam().settings);
    }

    const auto fromVst3 = listen (vst3, 2);
    const auto fromLv2 = listen (lv2, 2);
    EXPECT_TRUE (buffersEqual (fromLv2, fromVst3));
    EXPECT_GT (fromLv2.getMagnitude (0, fromLv2.getNumSamples()), 0.0f);
}

INSTANTIATE_TEST_SUITE_P (Settings, Lv2HostSound, testing::ValuesIn (soundCases),
                          [] (const testing::TestParamInfo<SoundCase>& info) { return std::string (info.param.name); });

// Host automation between blocks reaches the plug-in once, at the next block, as in the VST3.
TEST_F (Lv2Host, AutomationBetweenBlocksIsTheVst3sToTheBit)
{
    const auto stereo = juce::AudioChannelSet::stereo();
    const Settings automation[] = { { { "depth", 0.2f }, { "stereoOn", 1.0f } },
                                    { { "rateSync", 10.0f / 18.0f }, { "syncOn", 1.0f }, { "crossoverFreq", 0.8f } },
                                    { { "onBypass", 0.0f } } };
    std::vector<juce::AudioBuffer<float>> heard[2];
    HostedWhirlane* hosts[] = { &vst3, &lv2 };
    for (int h = 0; h < 2; ++h)
    {
        ASSERT_TRUE (hosts[h]->setLayout (stereo, stereo));
        hosts[h]->prepare();
        heard[h].push_back (listen (*hosts[h], 2));
        for (const auto& step : automation)
        {
            apply (*hosts[h], step);
            heard[h].push_back (listen (*hosts[h], 2));
        }
    }
    for (size_t i = 0; i < heard[0].size(); ++i)
        EXPECT_TRUE (buffersEqual (heard[1][i], heard[0][i])) << "after step " << i;
}

//==============================================================================
// A project moved between hosts of the two formats: the plug-in's own state, carried in the
// other format's document, gives the same state and the same sound.
TEST_F (Lv2Host, StateSavedThroughOneFormatRestoresThroughTheOther)
{
    const Settings edits { { "depth", 0.1f }, { "stereoOn", 1.0f }, { "rateSync", 8.0f / 18.0f }, { "width", 0.75f } };
    const auto stereo = juce::AudioChannelSet::stereo();

    for (const bool fromVst3 : { true, false })
    {
        SCOPED_TRACE (fromVst3 ? "VST3 to LV2" : "LV2 to VST3");
        HostedWhirlane source (fromVst3 ? PluginFormat::vst3 : PluginFormat::lv2);
        HostedWhirlane target (fromVst3 ? PluginFormat::lv2 : PluginFormat::vst3);
        ASSERT_TRUE (source.isLoaded() && target.isLoaded());
        for (auto* host : { &source, &target })
        {
            ASSERT_TRUE (host->setLayout (stereo, stereo));
            host->prepare();
        }
        apply (source, edits);
        listen (source, 2);

        const auto saved = source.ownState();
        ASSERT_FALSE (saved.isEmpty());
        target.restoreOwnState (saved);

        EXPECT_EQ (target.ownState(), saved);

        for (auto* host : { &source, &target })
        {
            host->plugin().releaseResources();
            host->prepare();
        }
        EXPECT_TRUE (buffersEqual (listen (target, 2), listen (source, 2)));

        // A VST3 host reads the restored values back. An LV2 host keeps its own control
        // ports: its document's, the defaults here, which the plug-in does not apply over the
        // state it restored (the sound above).
        if (! fromVst3)
        {
            for (const auto& row : expectedParameters)
                EXPECT_NEAR (target.findParameterNamed (row.name)->getValue(), source.findParameterNamed (row.name)->getValue(), 1.0e-6f)
                    << row.name;
        }
    }
}

// A session saved with the LV2 of version 1.0.0, whose parameters were properties rather than
// control ports, restores its state into today's: the same sound as the VST3 given that state.
TEST_F (Lv2Host, RestoresAStateItsFirstReleaseSaved)
{
    const auto document = juce::File (WHIRLANE_LV2_STATE_1_0_0).loadFileAsString();
    ASSERT_TRUE (document.contains ("StateString"));
    const auto stereo = juce::AudioChannelSet::stereo();
    for (auto* host : { &vst3, &lv2 })
    {
        ASSERT_TRUE (host->setLayout (stereo, stereo));
        host->prepare();
    }

    lv2.plugin().setStateInformation (document.toRawUTF8(), (int) document.getNumBytesAsUTF8());
    vst3.restoreOwnState (lv2.ownState());

    // The settings the first release saved it with.
    const Settings saved {
        { "depth", 0.1f }, { "stereoOn", 1.0f }, { "rateSync", 8.0f / 18.0f }, { "width", 0.75f }, { "crossoverFreq", 0.2f }
    };
    for (const auto& [name, value] : saved)
        EXPECT_NEAR (vst3.findParameterNamed (name)->getValue(), value, 1.0e-5f) << name;
    EXPECT_TRUE (buffersEqual (listen (lv2, 2), listen (vst3, 2)));
}
