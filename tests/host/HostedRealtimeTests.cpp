#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/HostedWhirlane.h"
#include "tests/support/ProcessorTestSupport.h"
#include "tests/support/RealtimeGuard.h"

// The built bundle on a host's audio thread, through JUCE's hosting of each format: what the
// plug-in's format wrapper does per block counts as much as what the processor does. Locks
// are not counted here: JUCE's host and client each take their callback lock per block and
// their parameters' listener lock per automated change (the processor's own code takes none,
// tests/plugin/RealtimeTests.cpp).

namespace
{
struct Case
{
    PluginFormat format;
    juce::AudioChannelSet in, out;
};

// JUCE's LV2 client offers its default layout only.
std::vector<Case> cases()
{
    using Set = juce::AudioChannelSet;
    std::vector<Case> all { { PluginFormat::vst3, Set::stereo(), Set::stereo() },
                            { PluginFormat::vst3, Set::mono(), Set::stereo() },
                            { PluginFormat::vst3, Set::mono(), Set::mono() } };
#if JUCE_PLUGINHOST_LV2
    all.push_back ({ PluginFormat::lv2, Set::stereo(), Set::stereo() });
#endif
    return all;
}

std::string describe (const Case& c)
{
    return (c.format == PluginFormat::vst3 ? "VST3 " : "LV2 ") + c.in.getDescription().toStdString() + " to "
        + c.out.getDescription().toStdString();
}

// Host automation of every parameter in turn, the host's bypass, tempo changes (synced, so
// they recalculate) and block lengths up to the announced one, as a DAW's audio thread
// sends them. Counts what the host's and the plug-in's code do together.
RealtimeGuard::Counts runAudioThread (HostedWhirlane& host, int channels, int blocks)
{
    RealtimeGuard::Counts counts;
    std::thread audio ([&] {
        auto& plugin = host.plugin();
        auto buffer = noiseBuffer (channels, 512);
        juce::MidiBuffer midi;
        juce::Random random (7);
        auto& parameters = plugin.getParameters();
        auto* bypass = plugin.getBypassParameter();

        // The first block is left out: JUCE's host grows its own lists there.
        plugin.processBlock (buffer, midi);

        RealtimeGuard::resetCounts();
        for (int block = 0; block < blocks; ++block)
        {
            const int length = (block % 7 == 0) ? 1 : 1 + random.nextInt (512);
            juce::AudioBuffer<float> view (buffer.getArrayOfWritePointers(), channels, length);
            host.setTempo (60.0 + (block % 50));

            RealtimeGuard::Scope scope;
            parameters[block % parameters.size()]->setValue (random.nextFloat());
            if (bypass != nullptr)
                bypass->setValue ((block / 40) % 4 == 3 ? 1.0f : 0.0f);
            plugin.processBlock (view, midi);
        }
        counts = RealtimeGuard::counts();
    });
    audio.join();
    return counts;
}
} // namespace

TEST (HostedRealtime, ProcessingNeitherAllocatesNorFrees)
{
    for (const auto& c : cases())
    {
        HostedWhirlane host (c.format);
        ASSERT_TRUE (host.isLoaded()) << host.getLoadError().toStdString();
        ASSERT_TRUE (host.setLayout (c.in, c.out)) << describe (c);
        auto* sync = host.findParameterNamed ("syncOn");
        ASSERT_NE (sync, nullptr);
        sync->setValueNotifyingHost (1.0f);
        host.prepare (HostedWhirlane::sampleRate, 512);

        const auto counts = runAudioThread (host, c.out.size(), 3000);
        EXPECT_EQ (counts.allocations, 0) << describe (c);
        EXPECT_EQ (counts.frees, 0) << describe (c);
    }
}
