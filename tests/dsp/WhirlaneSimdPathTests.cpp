// The block loop's instruction-set paths against each other, in one process: the same
// settings, rates and block lengths must give the same output bits on every path. The
// golden files pin a few renders; these cover block lengths shorter than, equal to and
// between multiples of the loop's chunk, glides that move mid-chunk and the delay buffer's
// wrap.

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <juce_audio_basics/juce_audio_basics.h>

#include "tests/dsp/BlockRender.h"
#include "tests/support/WhirlaneTestSupport.h"

namespace
{
// One render's settings: the sample rate, parameter values keyed by parameter index and handed to
// prepareModule, the block length, whether only the left channel is processed, the length in
// seconds and the timed changes handed to processInBlocks.
struct PathCase
{
    std::string name;
    float rate;
    std::map<int, float> values;
    int blockLength;
    bool mono;
    double seconds;
    // Defaults to empty, so a case in pathCases that moves nothing can leave this field out.
    std::vector<Change> moves = {};
};

// GoogleTest calls this to print a parameter in failure messages; printing the name alone keeps a
// failure short.
void PrintTo (const PathCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<PathCase> pathCases()
{
    using W = Whirlane;
    const std::map<int, float> stereoOn = { { W::stereoOnIndex, 1.0f } };
    // Each move starts a glide: sweep width, crossover, gains, rotor speed, distance.
    const std::vector<Change> moves = {
        { 0.2, W::intensityIndex, 0.9f }, { 0.2, W::crossoverFreqIndex, 0.2f }, { 0.25, W::mixIndex, 0.9f },  { 0.3, W::rateIndex, 0.1f },
        { 0.3, W::distanceIndex, 0.9f },  { 0.35, W::dryLevelIndex, 0.8f },     { 0.4, W::depthIndex, 1.0f }, { 0.4, W::widthIndex, 0.2f },
    };

    // Block lengths run from 1 up to 4099 samples; delay-wrap-44k runs longest, 2.4 s at 44100 Hz,
    // which is 105840 samples a channel.
    return {
        { "defaults-48k", 48000.0f, {}, 512, false, 0.5 },
        { "stereo-on-44k-blocks-1", 44100.0f, stereoOn, 1, false, 0.3 },
        { "stereo-on-96k-blocks-31", 96000.0f, stereoOn, 31, false, 0.5 },
        { "blocks-33-48k", 48000.0f, {}, 33, false, 0.5 },
        { "blocks-4099-44k", 44100.0f, stereoOn, 4099, false, 0.5 },
        { "crossover-shift-blocks-7", 44100.0f, { { W::crossoverShiftOnIndex, 1.0f } }, 7, false, 0.5 },
        { "crossover-shift-stereo-96k", 96000.0f, { { W::crossoverShiftOnIndex, 1.0f }, { W::stereoOnIndex, 1.0f } }, 64, false, 0.5 },
        { "reverse-wide-stereo-48k",
          48000.0f,
          { { W::reverseOnIndex, 1.0f }, { W::widthIndex, 1.0f }, { W::stereoOnIndex, 1.0f } },
          100,
          false,
          0.5 },
        { "sync-dotted-96k", 96000.0f, { { W::syncOnIndex, 1.0f }, { W::rateSyncIndex, 5.0f / 18.0f } }, 256, false, 0.5 },
        { "extremes-44k",
          44100.0f,
          { { W::depthIndex, 1.0f }, { W::intensityIndex, 1.0f }, { W::distanceIndex, 0.0f }, { W::rateIndex, 1.0f } },
          128,
          false,
          0.5 },
        { "moves-stereo-blocks-45", 48000.0f, stereoOn, 45, false, 0.6, moves },
        { "moves-blocks-1", 44100.0f, {}, 1, false, 0.5, moves },
        { "delay-wrap-44k", 44100.0f, stereoOn, 480, false, 2.4 },
        { "mono-48k", 48000.0f, {}, 512, true, 0.5 },
        { "mono-blocks-1-96k", 96000.0f, {}, 1, true, 0.3 },
        { "mono-crossover-shift-reverse-blocks-33",
          44100.0f,
          { { W::crossoverShiftOnIndex, 1.0f }, { W::reverseOnIndex, 1.0f } },
          33,
          true,
          0.5 },
        { "mono-moves-blocks-17", 48000.0f, {}, 17, true, 0.6, moves },
    };
}

std::vector<float> render (const PathCase& c, SimdPath path)
{
    // Truncates toward zero: 0.3 s at 44100 Hz gives 13230 samples, and 0.5 s at 96000 Hz gives
    // 48000.
    const int length = (int) (c.seconds * c.rate);
    // Left and right take different third arguments, and both paths make the same calls, so both
    // renders start from the same input.
    auto left = testSignal (length, c.rate, 5);
    auto right = testSignal (length, c.rate, 6);

    // Denormals are flushed to zero for this scope, so the two paths render under the same
    // floating-point mode.
    juce::ScopedNoDenormals noDenormals;
    Whirlane module;
    // The path is chosen before prepareModule; its result is not checked here, because the test
    // skips first when avx2 cannot run.
    module.setSimdPath (path);
    prepareModule (module, c.rate, c.values, c.blockLength);

    // A mono case passes no right buffer, so right keeps its input samples and is not appended
    // below.
    processInBlocks (module, c.rate, c.blockLength, c.moves, left.data(), c.mono ? nullptr : right.data(), length);

    // A stereo result is left then right, so a differing index at or past length lies in the right
    // channel.
    if (! c.mono)
        left.insert (left.end(), right.begin(), right.end());
    return left;
}

// The first sample whose bits differ, or -1.
long firstDifference (const std::vector<float>& a, const std::vector<float>& b)
{
    // memcmp compares bits, so 0.0 and -0.0 count as different; the loop reads b at a's indices,
    // which is why the caller asserts equal sizes first.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::memcmp (&a[i], &b[i], sizeof (float)) != 0)
            return (long) i;
    return -1;
}

class WhirlaneSimdPaths : public testing::TestWithParam<PathCase>
{
};
} // namespace

TEST_P (WhirlaneSimdPaths, GiveTheSameOutputBits)
{
    if (! SimdDispatch::isSupported (SimdPath::avx2))
        GTEST_SKIP() << "this processor cannot run the avx2 path, so there is nothing to compare";

    const auto baseline = render (GetParam(), SimdPath::sse2);
    const auto wide = render (GetParam(), SimdPath::avx2);
    ASSERT_EQ (baseline.size(), wide.size());
    EXPECT_EQ (firstDifference (baseline, wide), -1) << "(sample index; a stereo render is left, then right)";
}

INSTANTIATE_TEST_SUITE_P (Settings, WhirlaneSimdPaths, testing::ValuesIn (pathCases()), CaseTestName());

TEST (WhirlaneSimdPath, SwitchesOnlyToAPathTheProcessorRuns)
{
    Whirlane module;
    ASSERT_TRUE (module.setSimdPath (SimdPath::sse2));
    // setSimdPath reports whether the switch took; on a processor without avx2 it returns false
    // and the module stays on sse2.
    EXPECT_EQ (module.setSimdPath (SimdPath::avx2), SimdDispatch::isSupported (SimdPath::avx2));
    EXPECT_EQ (module.getSimdPath(), SimdDispatch::isSupported (SimdPath::avx2) ? SimdPath::avx2 : SimdPath::sse2);
}
