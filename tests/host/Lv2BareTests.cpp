#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <lv2/atom/atom.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/core/lv2.h>
#include <lv2/options/options.h>
#include <lv2/urid/urid.h>

#include "dsp/WhirlaneParameters.h"
#include "tests/support/HostedWhirlane.h"
#include "tests/support/ProcessorTestSupport.h"
#include "tests/support/RealtimeGuard.h"

// The built LV2 bundle driven through the bare LV2 interface, as the plainest hosts drive it:
// audio and control ports only (the event ports left unconnected), no options, no bound on
// the block length, and at the plainest no features at all.

namespace
{
// The bundle's port layout, which hosts keep in their sessions.
constexpr uint32_t audioIn = 0, audioOut = 2, latencyPort = 6, freeWheelingPort = 7, enabledPort = 8, firstParameterPort = 9;
constexpr int numParameters = (int) WhirlaneParameters::all.size();
constexpr double sampleRate = 48000.0;

class UridMap
{
public:
    LV2_URID map (const char* uri) { return ids.emplace (uri, (LV2_URID) ids.size() + 1).first->second; }

    LV2_URID_Map feature { this, [] (LV2_URID_Map_Handle handle, const char* uri) { return static_cast<UridMap*> (handle)->map (uri); } };

private:
    std::map<std::string, LV2_URID> ids;
};

// The bundle's library, loaded as a host loads it.
class Lv2Library
{
public:
    Lv2Library()
    {
        const auto path = juce::File (WHIRLANE_LV2_BUNDLE).getChildFile ("libLumiker Whirlane.so").getFullPathName();
        handle = dlopen (path.toRawUTF8(), RTLD_NOW | RTLD_LOCAL);
        if (handle != nullptr)
            if (auto* entry = reinterpret_cast<LV2_Descriptor_Function> (dlsym (handle, "lv2_descriptor")))
                descriptor = entry (0);
    }

    ~Lv2Library()
    {
        if (handle != nullptr)
            dlclose (handle);
    }

    const LV2_Descriptor* descriptor = nullptr;

private:
    void* handle = nullptr;
};

// One instance with its ports connected to buffers of the test's.
class BarePlugin
{
public:
    BarePlugin (const LV2_Descriptor& descriptorToUse, const LV2_Feature* const* features) : descriptor (descriptorToUse)
    {
        instance = descriptor.instantiate (&descriptor, sampleRate, WHIRLANE_LV2_BUNDLE, features);
        if (instance == nullptr)
            return;
        for (uint32_t i = 0; i < numParameters; ++i)
            descriptor.connect_port (instance, firstParameterPort + i, &controls[i]);
        descriptor.connect_port (instance, latencyPort, &latency);
        descriptor.connect_port (instance, freeWheelingPort, &freeWheeling);
        descriptor.connect_port (instance, enabledPort, &enabled);
        if (descriptor.activate != nullptr)
            descriptor.activate (instance);
    }

    ~BarePlugin()
    {
        if (instance == nullptr)
            return;
        if (descriptor.deactivate != nullptr)
            descriptor.deactivate (instance);
        descriptor.cleanup (instance);
    }

    bool isRunning() const { return instance != nullptr; }

    // Runs the stereo buffer through in blocks of the given length, in place. Counts what
    // the runs after the first allocate (the first applies the ports).
    void process (juce::AudioBuffer<float>& buffer, int blockLength)
    {
        RealtimeGuard::resetCounts();
        std::vector<float> out[2] { std::vector<float> ((size_t) blockLength), std::vector<float> ((size_t) blockLength) };
        for (int start = 0; start < buffer.getNumSamples(); start += blockLength)
        {
            const int length = juce::jmin (blockLength, buffer.getNumSamples() - start);
            for (uint32_t c = 0; c < 2; ++c)
            {
                descriptor.connect_port (instance, audioIn + c, buffer.getWritePointer ((int) c, start));
                descriptor.connect_port (instance, audioOut + c, out[c].data());
            }
            if (start == 0)
            {
                descriptor.run (instance, (uint32_t) length);
                RealtimeGuard::resetCounts();
            }
            else
            {
                RealtimeGuard::Scope scope;
                descriptor.run (instance, (uint32_t) length);
            }
            for (int c = 0; c < 2; ++c)
                buffer.copyFrom (c, start, out[c].data(), length);
        }
    }

    // The ports' defaults, as a host starts them: the host defaults, a switch 0 or 1, a
    // choice its index (the bundle's Turtle has them too).
    std::array<float, numParameters> controls = [] {
        std::array<float, numParameters> defaults {};
        for (size_t i = 0; i < defaults.size(); ++i)
            defaults[i] = WhirlaneParameters::all[i].hostDefault;
        return defaults;
    }();
    float latency = 0, freeWheeling = 0, enabled = 1;

private:
    const LV2_Descriptor& descriptor;
    LV2_Handle instance = nullptr;
};

constexpr int depthPort = Whirlane::depthIndex, stereoOnPort = Whirlane::stereoOnIndex;

// What the VST3 bundle makes of the same input with depth 0.25 and stereo motion on.
juce::AudioBuffer<float> throughTheVst3 (const juce::AudioBuffer<float>& input)
{
    HostedWhirlane vst3;
    EXPECT_TRUE (vst3.isLoaded());
    const auto stereo = juce::AudioChannelSet::stereo();
    EXPECT_TRUE (vst3.setLayout (stereo, stereo));
    vst3.prepare (sampleRate);
    vst3.findParameterNamed ("depth")->setValueNotifyingHost (0.25f);
    vst3.findParameterNamed ("stereoOn")->setValueNotifyingHost (1.0f);
    auto buffer = input;
    vst3.process (buffer);
    return buffer;
}

struct HostCase
{
    const char* name;
    bool offersUridMap;
    bool statesBlockLength;
    int64_t maxBlockLength;
    int blockLength; // of each run
};

void PrintTo (const HostCase& c, std::ostream* out)
{
    *out << c.name;
}

class Lv2BareHost : public testing::TestWithParam<HostCase>
{
};
} // namespace

TEST_P (Lv2BareHost, RunsAndSoundsLikeTheVst3)
{
    const auto& c = GetParam();
    Lv2Library library;
    ASSERT_NE (library.descriptor, nullptr) << dlerror();
    EXPECT_STREQ (library.descriptor->URI, WHIRLANE_LV2_URI);

    UridMap uridMap;
    int32_t blockLength = (int32_t) c.maxBlockLength;
    const LV2_Options_Option options[] {
        { LV2_OPTIONS_INSTANCE, 0, uridMap.map (LV2_BUF_SIZE__maxBlockLength), sizeof (blockLength), uridMap.map (LV2_ATOM__Int),
          &blockLength },
        { LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, nullptr },
    };
    const LV2_Feature mapFeature { LV2_URID__map, &uridMap.feature };
    const LV2_Feature optionsFeature { LV2_OPTIONS__options, (void*) options };
    std::vector<const LV2_Feature*> features;
    if (c.offersUridMap)
        features.push_back (&mapFeature);
    if (c.statesBlockLength)
        features.push_back (&optionsFeature);
    features.push_back (nullptr);

    BarePlugin plugin (*library.descriptor, features.data());
    ASSERT_TRUE (plugin.isRunning());
    plugin.controls[depthPort] = 0.25f;
    plugin.controls[stereoOnPort] = 1.0f;

    const auto input = noiseBuffer (2, 24000, 5);
    auto fromLv2 = input;
    plugin.process (fromLv2, c.blockLength);

    // Blocks longer than prepared are split, not grown into.
    EXPECT_EQ (RealtimeGuard::counts().allocations, 0);
    EXPECT_TRUE (buffersEqual (fromLv2, throughTheVst3 (input)));
    EXPECT_EQ (plugin.latency, 0.0f);
}

INSTANTIATE_TEST_SUITE_P (Hosts, Lv2BareHost,
                          testing::Values (HostCase { "NoFeaturesOneFrameARun", false, false, 0, 1 },
                                           HostCase { "UridMapOnlyLongBlocks", true, false, 0, 3000 },
                                           HostCase { "StatedBlockLengthExceeded", true, true, 256, 1000 },
                                           HostCase { "OutlandishBlockLength", true, true, 1 << 30, 9000 }),
                          [] (const testing::TestParamInfo<HostCase>& info) { return std::string (info.param.name); });
