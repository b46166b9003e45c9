// What each instance of the built bundle costs a host, loaded through JUCE's VST3 hosting:
// processing with many instances in one process against one alone, memory per instance at
// the common rates, and how long making an instance and opening its window take.
//
// Needs a display for the window (xvfb-run -a); run through scripts/bench.sh.

#include <malloc.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include "tests/support/HostedWhirlane.h"
#include "tests/support/ProcessorTestSupport.h"
#include "tools/common/BareDisplay.h"

namespace
{
constexpr int manyInstances = 32;

// The instances the processing cases share, loaded once: interleaved repetitions come back
// to the same ones, as a session keeps its plug-ins. Unloaded before JUCE shuts down.
std::vector<std::unique_ptr<HostedWhirlane>> instances;

std::vector<std::unique_ptr<HostedWhirlane>>& loadedInstances (double rate, int blockLength)
{
    while ((int) instances.size() < manyInstances)
    {
        instances.push_back (std::make_unique<HostedWhirlane>());
        if (! instances.back()->isLoaded())
            throw std::runtime_error (instances.back()->getLoadError().toStdString());
        instances.back()->prepare (rate, blockLength);
    }
    return instances;
}

// One block through each of the first `count` instances per iteration; items are frames
// times instances, so the rate gives the cost of a frame in one instance.
void Instances (benchmark::State& state)
{
    constexpr double rate = 48000.0;
    constexpr int blockLength = 64;
    const auto count = (int) state.range (0);
    loadedInstances (rate, blockLength);

    std::vector<juce::AudioBuffer<float>> inputs, buffers;
    for (int i = 0; i < count; ++i)
    {
        inputs.push_back (noiseBuffer (2, blockLength, 3 + i));
        buffers.emplace_back (2, blockLength);
    }

    for (auto _ : state)
        for (int i = 0; i < count; ++i)
        {
            buffers[(size_t) i].makeCopyOf (inputs[(size_t) i], true);
            instances[(size_t) i]->process (buffers[(size_t) i]);
            benchmark::DoNotOptimize (buffers[(size_t) i].getReadPointer (0));
        }

    state.SetItemsProcessed (state.iterations() * blockLength * count);
    state.SetLabel ("vst3 hosted");
}

// Bytes allocated and not yet freed, by everything in the process. (Resident memory would
// not show it: the allocator reuses what earlier repetitions freed.)
double heapInUse()
{
    const auto heap = mallinfo2();
    return (double) (heap.uordblks + heap.hblkhd);
}

// Heap in use added per instance (the plug-in's own and JUCE's host-side wrapper's),
// prepared at the rate and past its first block. The library is loaded before.
void MemoryPerInstance (benchmark::State& state)
{
    constexpr int count = 8;
    constexpr int blockLength = 512;
    const auto rate = (double) state.range (0);
    loadedInstances (48000.0, 64);

    double added = 0.0;
    for (auto _ : state)
    {
        const auto before = heapInUse();
        std::vector<std::unique_ptr<HostedWhirlane>> measured;
        juce::AudioBuffer<float> buffer (2, blockLength);
        for (int i = 0; i < count; ++i)
        {
            measured.push_back (std::make_unique<HostedWhirlane>());
            measured.back()->prepare (rate, blockLength);
            buffer.clear();
            measured.back()->process (buffer);
        }
        added = (heapInUse() - before) / count;

        state.PauseTiming();
        measured.clear();
        state.ResumeTiming();
    }
    state.counters["heap_bytes"] = added;
    state.SetLabel ("vst3 hosted, per instance");
}

// Making an instance from the host's description of the bundle (the scan is done once, as
// a DAW keeps its plug-in list), up to prepared.
void ConstructInstance (benchmark::State& state)
{
    static const auto description = HostedWhirlane::describeBundle();
    juce::VST3PluginFormat format;
    juce::String error;
    for (auto _ : state)
    {
        auto instance = format.createInstanceFromDescription (description, 48000.0, 512, error);
        if (instance == nullptr)
        {
            state.SkipWithError (error.toRawUTF8());
            break;
        }
        instance->prepareToPlay (48000.0, 512);
        state.PauseTiming();
        instance.reset();
        state.ResumeTiming();
    }
    state.SetLabel ("vst3 hosted");
}

// Opening the window: the host's editor made, put on the desktop and shown. Between
// openings the host's event loop runs, as a user closes and opens it again.
void OpenWindow (benchmark::State& state)
{
    HostedWhirlane host;
    if (! host.isLoaded())
    {
        state.SkipWithError (host.getLoadError().toRawUTF8());
        return;
    }
    host.prepare();
    for (auto _ : state)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (host.plugin().createEditor());
        editor->addToDesktop (0);
        editor->setVisible (true);
        state.PauseTiming();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
        editor.reset();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        state.ResumeTiming();
    }
    state.SetLabel ("vst3 hosted, Xvfb");
}
} // namespace

BENCHMARK (Instances)->ArgName ("count")->Arg (1)->Arg (manyInstances);
BENCHMARK (MemoryPerInstance)->ArgName ("rate")->Arg (44100)->Arg (48000)->Arg (96000)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (ConstructInstance)->Iterations (10)->Unit (benchmark::kMillisecond)->UseRealTime();
BENCHMARK (OpenWindow)->Iterations (10)->Unit (benchmark::kMillisecond)->UseRealTime();

int main (int argc, char** argv)
{
    ignoreBareDisplayErrors();
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    instances.clear();
    return 0;
}
