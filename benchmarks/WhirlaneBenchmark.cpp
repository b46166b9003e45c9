// Cost per frame: the engine's stereo and mono process at the common rates and block
// lengths on each instruction-set path this processor runs (the path is in the case name),
// the silence that follows a signal (where filter memories decay into denormals unless the
// processor's flush-to-zero is on), and the built VST3 bundle as a host runs it.
//
// The hosted cases load the bundle this tree builds ("built"), and, when
// WHIRLANE_BENCH_BASELINE_BUNDLE names another bundle, that one too ("baseline"), so that
// interleaved repetitions compare two builds in one run. A hosted plug-in picks its own
// path (WHIRLANE_SIMD=sse2|avx2 forces it); the label shows which one the built bundle runs.
//
// Every case counts frames as items: nanoseconds per frame = 1e9 / items_per_second.
//
// Run through scripts/bench.sh, which builds in Release and pins the run to one core.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include "tests/support/HostedWhirlane.h"
#include "tests/support/WhirlaneTestSupport.h"

namespace
{
enum class Path
{
    stereo,
    mono
};

// The source signal: one second, read block after block so the input keeps moving.
class BlockFeed
{
public:
    BlockFeed (float rate, int blockLength)
        : left (testSignal ((int) rate, rate, 1)), right (testSignal ((int) rate, rate, 2)), workLeft ((size_t) blockLength),
          workRight ((size_t) blockLength), length (blockLength)
    {
    }

    void process (Whirlane& module, Path path)
    {
        next();
        run (module, path);
    }

    // The next block of the signal into the work buffers.
    void next()
    {
        if (position + (size_t) length > left.size())
            position = 0;
        std::copy_n (left.begin() + (long) position, length, workLeft.begin());
        std::copy_n (right.begin() + (long) position, length, workRight.begin());
        position += (size_t) length;
    }

    float* leftBlock() { return workLeft.data(); }
    float* rightBlock() { return workRight.data(); }

    void processSilence (Whirlane& module, Path path)
    {
        std::fill (workLeft.begin(), workLeft.end(), 0.0f);
        std::fill (workRight.begin(), workRight.end(), 0.0f);
        run (module, path);
    }

private:
    void run (Whirlane& module, Path path)
    {
        if (path == Path::stereo)
            module.process (workLeft.data(), workRight.data(), length);
        else
            module.process (workLeft.data(), length);
        benchmark::DoNotOptimize (workLeft.data());
        benchmark::DoNotOptimize (workRight.data());
        benchmark::ClobberMemory();
    }

    std::vector<float> left, right, workLeft, workRight;
    int length;
    size_t position = 0;
};

// Nanoseconds per frame and audio seconds processed per CPU second.
void reportPerFrame (benchmark::State& state, float rate, int blockLength)
{
    state.SetItemsProcessed ((int64_t) state.iterations() * blockLength);
    // Shown with a unit prefix: "frame_time=25.1ns". x_realtime shows as "/s" (audio seconds per second).
    state.counters["frame_time"] =
        benchmark::Counter (blockLength, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["x_realtime"] = benchmark::Counter (blockLength / (double) rate, benchmark::Counter::kIsIterationInvariantRate);
}

// Arguments: sample rate, block length, stereo rotor motion on.
void runSignal (benchmark::State& state, Path path, SimdPath simd)
{
    const auto rate = (float) state.range (0);
    const auto blockLength = (int) state.range (1);
    juce::ScopedNoDenormals noDenormals;

    Whirlane module;
    module.setSimdPath (simd);
    prepareModule (module, rate, { { Whirlane::stereoOnIndex, (float) state.range (2) } }, blockLength);
    BlockFeed feed (rate, blockLength);

    for (auto _ : state)
        feed.process (module, path);

    reportPerFrame (state, rate, blockLength);
}

// Two seconds of signal, then twelve of silence before the timing starts, so the filter
// and delay memories hold only what decays from the signal (the slowest, the 10 Hz DC
// blockers, reach the denormal range after about eleven seconds).
// Arguments: sample rate, block length, flush-to-zero on.
void SilenceAfterSignal (benchmark::State& state)
{
    const auto rate = (float) state.range (0);
    const auto blockLength = (int) state.range (1);
    const bool flushToZero = state.range (2) != 0;

    juce::ScopedNoDenormals noDenormals;
    if (! flushToZero)
        juce::FloatVectorOperations::disableDenormalisedNumberSupport (false);

    Whirlane module;
    prepareModule (module, rate, { { Whirlane::stereoOnIndex, 1.0f } }, blockLength);
    BlockFeed feed (rate, blockLength);
    for (int frames = 0; frames < (int) (2.0f * rate); frames += blockLength)
        feed.process (module, Path::stereo);
    for (int frames = 0; frames < (int) (12.0f * rate); frames += blockLength)
        feed.processSilence (module, Path::stereo);

    for (auto _ : state)
        feed.processSilence (module, Path::stereo);

    reportPerFrame (state, rate, blockLength);
}

void signalArguments (benchmark::internal::Benchmark* b, bool withStereoMotion)
{
    b->ArgNames ({ "rate", "block", "stereoOn" });
    for (const int rate : { 44100, 48000, 96000 })
        for (const int block : { 32, 512 })
        {
            b->Args ({ rate, block, 0 });
            if (withStereoMotion)
                b->Args ({ rate, block, 1 });
        }
}

// The built bundle through JUCE's VST3 hosting, as a DAW runs it at 48 kHz, with its
// parameters set by name. Bypassed, the engine rests, so what is left is the cost of each
// block to the host, the format wrapper and the processor.
struct HostedSetting
{
    const char* name;
    int channels;
    int blockLength;
    std::vector<std::pair<const char*, float>> parameters;
};

const HostedSetting hostedSettings[] = {
    { "stereo/block:512", 2, 512, {} },                              // the everyday case
    { "stereo-motion/block:512", 2, 512, { { "stereoOn", 1.0f } } }, // the bands also swing through the stereo field
    { "mono/block:512", 1, 512, {} },                                // one channel in and out
    { "stereo/block:32", 2, 32, {} },                                // small blocks, where each block's own cost shows
    { "stereo-bypassed/block:32", 2, 32, { { "onBypass", 0.0f } } }, // the engine at rest: each block's cost alone
};

void Hosted (benchmark::State& state, const juce::String& bundle, const HostedSetting& setting)
{
    constexpr float rate = 48000.0f;
    HostedWhirlane host (bundle);
    if (! host.isLoaded())
    {
        state.SkipWithError (host.getLoadError().toRawUTF8());
        return;
    }

    const auto layout = setting.channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
    if (! host.setLayout (layout, layout))
    {
        state.SkipWithError ("layout refused");
        return;
    }
    for (const auto& [name, value] : setting.parameters)
    {
        auto* parameter = host.findParameterNamed (name);
        if (parameter == nullptr)
        {
            state.SkipWithError ((std::string ("no parameter ") + name).c_str());
            return;
        }
        parameter->setValueNotifyingHost (value);
    }

    host.prepare (rate, setting.blockLength);
    BlockFeed feed (rate, setting.blockLength);
    float* channels[] = { feed.leftBlock(), feed.rightBlock() };
    juce::AudioBuffer<float> buffer (channels, setting.channels, setting.blockLength);
    juce::MidiBuffer midi;
    auto& plugin = host.plugin();

    for (auto _ : state)
    {
        feed.next();
        plugin.processBlock (buffer, midi);
        benchmark::ClobberMemory();
    }
    plugin.releaseResources();

    reportPerFrame (state, rate, setting.blockLength);
}

void registerEngineCases (SimdPath simd)
{
    const std::string path = SimdDispatch::name (simd);
    benchmark::RegisterBenchmark (("Stereo/" + path).c_str(), runSignal, Path::stereo, simd)->Apply ([] (auto* b) {
        signalArguments (b, true);
    });
    benchmark::RegisterBenchmark (("Mono/" + path).c_str(), runSignal, Path::mono, simd)->Apply ([] (auto* b) {
        signalArguments (b, false);
    });
}

void registerHostedCases (const char* build, const juce::String& bundle, const std::string& label)
{
    for (const auto& setting : hostedSettings)
        benchmark::RegisterBenchmark ((std::string ("Hosted/") + build + "/" + setting.name).c_str(),
                                      [bundle, &setting, label] (benchmark::State& state) {
                                          state.SetLabel (label);
                                          Hosted (state, bundle, setting);
                                      });
}
} // namespace

BENCHMARK (SilenceAfterSignal)->ArgNames ({ "rate", "block", "ftz" })->Args ({ 48000, 512, 1 })->Args ({ 48000, 512, 0 });

int main (int argc, char** argv)
{
    // VST3 hosting needs JUCE's message manager.
    juce::ScopedJuceInitialiser_GUI juce;

    for (const auto simd : { SimdPath::sse2, SimdPath::avx2 })
        if (SimdDispatch::isSupported (simd))
            registerEngineCases (simd);

    const std::string builtPath = SimdDispatch::name (SimdDispatch::defaultPath());
    registerHostedCases ("built", WHIRLANE_VST3_BUNDLE, "path:" + builtPath);
    if (const char* baseline = std::getenv ("WHIRLANE_BENCH_BASELINE_BUNDLE"))
        registerHostedCases ("baseline", baseline, "baseline");

    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
