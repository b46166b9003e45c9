/*
 * Runs audio through the Whirlane module and checks the output sample by sample. Modules are
 * prepared through the shared test support and fed deterministic testSignal buffers. They are
 * driven by process on one or two channel pointers, or by processBlock. processStereo cuts a
 * buffer into fixed-length blocks with a shorter last block. The cases cover bit-exact bypass and
 * pass-through, the exact shape of the bypass fade, agreement between the mono and stereo loops,
 * processBlock routing, recovery from non-finite or extreme input, and awkward sample rates and
 * block lengths.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tests/support/WhirlaneTestSupport.h"

namespace
{
constexpr float rate44 = 44100.0f;

void processStereo (Whirlane& module, std::vector<float>& left, std::vector<float>& right, int blockLength = 512)
{
    // The last block holds whatever is left. For example, 3 × 17 + 5 = 56 samples at block length
    // 17 give three full blocks and one block of 5.
    for (size_t start = 0; start < left.size(); start += (size_t) blockLength)
    {
        const int n = (int) std::min ((size_t) blockLength, left.size() - start);
        module.process (left.data() + start, right.data() + start, n);
    }
}

bool allFinite (const std::vector<float>& samples)
{
    // NaN and both infinities fail this check, while an empty buffer passes.
    return std::all_of (samples.begin(), samples.end(), [] (float x) { return std::isfinite (x); });
}
} // namespace

TEST (WhirlaneSignal, BypassedOutputIsBitIdenticalAndTheRotorWaits)
{
    Whirlane module;
    // With OnBypass at 0 the output must equal the input bit for bit. The cosine oscillator's read
    // position must still be 0 afterwards, showing the rotor never advanced.
    prepareModule (module, rate44, { { Whirlane::onBypassIndex, 0.0f } });
    auto left = testSignal (4096, rate44, 1), right = testSignal (4096, rate44, 2);
    const auto inLeft = left, inRight = right;
    processStereo (module, left, right);
    EXPECT_EQ (left, inLeft);
    EXPECT_EQ (right, inRight);
    EXPECT_EQ (module.getCosOsc().getReadPosition(), 0.0f);
}

TEST (WhirlaneSignal, NoMixAtUnityLevelGivesTheInputBack)
{
    Whirlane module;
    // Mix 0 with the unity dry level must leave the signal exactly unchanged, not just close to
    // it.
    prepareModule (module, rate44, { { Whirlane::mixIndex, 0.0f }, { Whirlane::dryLevelIndex, 0.5f } });
    auto left = testSignal (8192, rate44, 3), right = testSignal (8192, rate44, 4);
    const auto inLeft = left, inRight = right;
    processStereo (module, left, right);
    EXPECT_EQ (left, inLeft);
    EXPECT_EQ (right, inRight);
}

TEST (WhirlaneSignal, FadeInFromBypassUsesTheOvershootingLastStep)
{
    // With the output level at 0 the effect path is silent, so the output shows the dry gain.
    Whirlane module;
    prepareModule (module, rate44, { { Whirlane::onBypassIndex, 0.0f }, { Whirlane::dryLevelIndex, 0.0f } });
    module.setParameter (Whirlane::onBypassIndex, 1.0f);
    module.calcParameter (Whirlane::onBypassIndex);

    // A constant 1.0 input makes each output sample equal to the dry gain.
    std::vector<float> left (512, 1.0f), right (512, 1.0f);
    module.process (left.data(), right.data(), 512);

    // The dry gain falls from 1.0 by 1/198 per sample, subtracted in float as here, so samples 0
    // to 198 must match bit for bit. Sample 199 takes one step past zero, 1 − 199/198 ≈ −0.00505,
    // and from sample 200 the gain stays at 0.0.
    float dryGain = 1.0f;
    const float step = 1.0f / 198.0f;
    for (int k = 0; k <= 198; ++k)
    {
        ASSERT_EQ (left[(size_t) k], dryGain) << k;
        dryGain -= step;
    }
    EXPECT_NEAR (left[199], -0.005048f, 1e-6f);
    for (size_t k = 200; k < 512; ++k)
        ASSERT_EQ (left[k], 0.0f) << k;
    EXPECT_EQ (module.getBypassState(), Whirlane::active);
    EXPECT_EQ (module.getWetGain(), 1.0f);
}

TEST (WhirlaneSignal, FadeInWetGainReachesItsOvershootAtSample199)
{
    Whirlane module;
    prepareModule (module, rate44, { { Whirlane::onBypassIndex, 0.0f } });
    module.setParameter (Whirlane::onBypassIndex, 1.0f);
    module.calcParameter (Whirlane::onBypassIndex);

    float left = 0.0f, right = 0.0f;
    // The wet gain rises by 1/198 per sample. After 198 float steps it sits at 0.9999979, one more
    // step overshoots to about 1.005048, and the next sample sets it to exactly 1.0 with the dry
    // gain at 0.
    for (int k = 0; k < 199; ++k)
    {
        if (k == 198)
        {
            EXPECT_NEAR (module.getWetGain(), 0.9999979f, 1e-7f);
        }
        module.process (&left, &right, 1);
    }
    EXPECT_NEAR (module.getWetGain(), 1.005048f, 1e-6f);
    module.process (&left, &right, 1);
    EXPECT_EQ (module.getWetGain(), 1.0f);
    EXPECT_EQ (module.getDryGain(), 0.0f);
}

TEST (WhirlaneSignal, CompletedFadeOutRestartsTheRotorFromItsStart)
{
    Whirlane module;
    // This run moves the rotor off its start, so that the reset after the fade-out can be seen.
    prepareModule (module, rate44);
    auto left = testSignal (2048, rate44), right = left;
    processStereo (module, left, right);
    ASSERT_GT (module.getCosOsc().getReadPosition(), 0.0f);

    module.setParameter (Whirlane::onBypassIndex, 0.0f);
    module.calcParameter (Whirlane::onBypassIndex);
    // The fade-out completes within these 2048 samples, and completing it returns the rotor to
    // position 0.
    processStereo (module, left, right);
    EXPECT_EQ (module.getBypassState(), Whirlane::bypassed);
    EXPECT_EQ (module.getCosOsc().getReadPosition(), 0.0f);

    // A switch during a fade reverses it from where it stands.
    module.setParameter (Whirlane::onBypassIndex, 1.0f);
    module.calcParameter (Whirlane::onBypassIndex);
    module.process (left.data(), right.data(), 50);
    const float wet = module.getWetGain();
    module.setParameter (Whirlane::onBypassIndex, 0.0f);
    module.calcParameter (Whirlane::onBypassIndex);
    EXPECT_EQ (module.getWetGain(), wet);
    EXPECT_EQ (module.getBypassState(), Whirlane::fadingOut);
}

TEST (WhirlaneSignal, MonoLoopEqualsTheLeftOfTheStereoLoop)
{
    const std::map<int, float> settings = { { Whirlane::stereoOnIndex, 1.0f },
                                            { Whirlane::widthIndex, 0.8f },
                                            { Whirlane::distanceIndex, 0.7f } };
    // Both modules share the same settings, but one is driven through the single-pointer process.
    // Over twelve 500-sample blocks its output must equal the stereo left channel exactly, while
    // the stereo right channel must differ.
    Whirlane mono, stereo;
    prepareModule (mono, rate44, settings);
    prepareModule (stereo, rate44, settings);

    auto monoBuffer = testSignal (6000, rate44);
    auto left = monoBuffer, right = monoBuffer;
    for (size_t start = 0; start < monoBuffer.size(); start += 500)
    {
        mono.process (monoBuffer.data() + start, 500);
        stereo.process (left.data() + start, right.data() + start, 500);
    }
    EXPECT_EQ (monoBuffer, left);
    EXPECT_NE (left, right);
}

TEST (WhirlaneSignal, StereoOffOrZeroWidthLeavesTheBandsCentred)
{
    // Renders a stereo run for a given StereoOn and Width and returns only the left output.
    const auto render = [] (float stereoOn, float width) {
        Whirlane module;
        prepareModule (module, rate44, { { Whirlane::stereoOnIndex, stereoOn }, { Whirlane::widthIndex, width } });
        auto left = testSignal (4096, rate44), right = left;
        processStereo (module, left, right);
        return left;
    };

    // With stereo off, width has no effect, and stereo on at width 0 matches it. Only stereo on
    // with width 1 changes the output.
    const auto off = render (0.0f, 1.0f);
    EXPECT_EQ (off, render (0.0f, 0.3f));
    EXPECT_EQ (off, render (1.0f, 0.0f));
    EXPECT_NE (off, render (1.0f, 1.0f));
}

TEST (WhirlaneSignal, ProcessBlockRoutesAMonoFeedByTheStereoSwitch)
{
    for (float stereoOn : { 0.0f, 1.0f })
    {
        Whirlane routed, direct;
        prepareModule (routed, rate44, { { Whirlane::stereoOnIndex, stereoOn } });
        prepareModule (direct, rate44, { { Whirlane::stereoOnIndex, stereoOn } });

        // channel1 holds zeros, yet both expected channels start as copies of channel0. So
        // processBlock must treat channel0 as a mono feed and ignore channel1's input.
        auto channel0 = testSignal (1024, rate44);
        std::vector<float> channel1 (1024, 0.0f);
        auto expectLeft = channel0, expectRight = channel0;
        routed.processBlock (channel0.data(), channel1.data(), 1024);

        // With stereo on, the feed goes to both inputs of the stereo process. With stereo off, the
        // mono process runs and its result is copied to both channels.
        if (stereoOn > 0.5f)
        {
            direct.process (expectLeft.data(), expectRight.data(), 1024);
        }
        else
        {
            direct.process (expectLeft.data(), 1024);
            expectRight = expectLeft;
        }
        EXPECT_EQ (channel0, expectLeft) << stereoOn;
        EXPECT_EQ (channel1, expectRight) << stereoOn;
    }
}

TEST (WhirlaneSignal, LongerBlocksThanAnnouncedAndEmptyBlocksWork)
{
    Whirlane module;
    // The module is prepared for 64-sample blocks, then given a 0-sample block and an 8192-sample
    // one.
    prepareModule (module, rate44, {}, 64);
    module.setParameter (Whirlane::onBypassIndex, 0.0f);
    module.calcParameter (Whirlane::onBypassIndex);

    std::vector<float> left (8192, 0.25f), right (8192, -0.25f);
    // An empty block changes nothing, so the fade-out started above is still running.
    module.process (left.data(), right.data(), 0);
    EXPECT_EQ (module.getBypassState(), Whirlane::fadingOut);
    module.process (left.data(), right.data(), 8192);
    // The expected frame count follows the larger block, and the whole fade-out fits inside it.
    EXPECT_EQ (module.getExpectedSampleFrame(), 8192);
    EXPECT_EQ (module.getBypassState(), Whirlane::bypassed);
    EXPECT_TRUE (allFinite (left) && allFinite (right));
}

// Stereo and mono, and during the fade after the effect is switched back on, where the
// output is the fade's mix of dry and wet.
TEST (WhirlaneSignal, NonFiniteInputSpoilsOnlyItsOwnBlock)
{
    struct Case
    {
        bool stereo, fading;
    };
    const std::map<int, float> settled = { { Whirlane::distanceIndex, 0.0f } };
    for (const auto c : { Case { true, false }, Case { false, false }, Case { true, true }, Case { false, true } })
        for (float bad :
             { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity() })
        {
            SCOPED_TRACE (testing::Message() << (c.stereo ? "stereo" : "mono") << (c.fading ? ", fading" : "") << ", " << bad);
            // hit receives the bad sample. fresh is the reference, whose signal memory is later
            // cleared with resetBuffer.
            Whirlane hit, fresh;
            prepareModule (hit, rate44, settled);
            prepareModule (fresh, rate44, settled);
            const auto process = [&c] (Whirlane& module, std::vector<float>& left, std::vector<float>& right) {
                if (c.stereo)
                    processStereo (module, left, right);
                else
                    module.process (left.data(), (int) left.size());
            };

            // Let the gain ramps settle so the two engines differ only in their signal memory.
            for (auto* module : { &hit, &fresh })
            {
                auto warmLeft = testSignal (8192, rate44), warmRight = warmLeft;
                process (*module, warmLeft, warmRight);
            }
            // In the fading cases, hit is switched off, run for 8192 samples and switched back on,
            // so the bad sample lands during the fade-in.
            if (c.fading)
            {
                const auto turn = [&hit] (float on) {
                    hit.setParameter (Whirlane::onBypassIndex, on);
                    hit.calcParameter (Whirlane::onBypassIndex);
                };
                turn (0.0f);
                auto left = testSignal (8192, rate44), right = left;
                process (hit, left, right);
                turn (1.0f);
                ASSERT_EQ (hit.getBypassState(), Whirlane::fadingIn);
            }

            auto left = testSignal (512, rate44, 7), right = left;
            // One bad sample at index 100 of a 512-sample block, yet every output sample of that
            // block must be finite.
            left[100] = bad;
            process (hit, left, right);
            EXPECT_TRUE (allFinite (left) && allFinite (right));
            // fresh is not in the same fade state here, so the bit comparison is skipped.
            if (c.fading)
                continue;

            // After the bad block, hit must match bit for bit a warmed module whose signal buffer
            // was cleared. This shows the bad value left nothing in its memory.
            fresh.resetBuffer();
            auto after = testSignal (4096, rate44, 8), afterRight = after;
            auto expected = after, expectedRight = after;
            process (hit, after, afterRight);
            process (fresh, expected, expectedRight);
            EXPECT_EQ (after, expected);
            EXPECT_EQ (afterRight, expectedRight);
        }
}

TEST (WhirlaneSignal, HugeFiniteInputNeverGivesNonFiniteOutput)
{
    Whirlane module;
    // Alternating ±FLT_MAX at dry level 1 sends the largest possible swings through every stage,
    // and every output must stay finite.
    prepareModule (module, rate44, { { Whirlane::dryLevelIndex, 1.0f } });
    std::vector<float> left (2048), right (2048);
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = right[i] = (i % 2 == 0 ? 1.0f : -1.0f) * std::numeric_limits<float>::max();
    processStereo (module, left, right);
    EXPECT_TRUE (allFinite (left) && allFinite (right));
}

TEST (WhirlaneSignal, SampleRatesAndBlockLengthsGiveFiniteOutput)
{
    // Every pairing of six sample rates and four block lengths is tested. Each run is three full
    // blocks plus a 5-sample tail.
    for (float rate : { 8000.0f, 22050.0f, 44100.0f, 96000.0f, 192000.0f, 384000.0f })
        for (int blockLength : { 1, 17, 512, 8192 })
        {
            Whirlane module;
            prepareModule (module, rate, { { Whirlane::stereoOnIndex, 1.0f } }, blockLength);
            auto left = testSignal (blockLength * 3 + 5, rate), right = left;
            processStereo (module, left, right, blockLength);
            ASSERT_TRUE (allFinite (left) && allFinite (right)) << rate << " / " << blockLength;
        }
}

TEST (WhirlaneSignal, LowSampleRatesSoundLikeTheEffectNotSilenceOrNoise)
{
    for (float rate : { 8000.0f, 11025.0f, 12000.0f, 22050.0f, 32000.0f })
        for (float depthValue : { 0.7933f, 1.0f })
        {
            Whirlane module;
            prepareModule (module, rate, { { Whirlane::depthIndex, depthValue }, { Whirlane::stereoOnIndex, 1.0f } });
            // Two seconds of signal are processed. The first half second is left out of the
            // measurement, so settling after the start does not count.
            auto left = testSignal ((int) rate * 2, rate), right = left;
            processStereo (module, left, right);

            double inputSquares = 0.0, outputSquares = 0.0;
            float peak = 0.0f;
            // Rendering the input again with the same arguments gives an unprocessed copy to
            // compare against.
            const auto input = testSignal ((int) rate * 2, rate);
            for (size_t i = (size_t) rate / 2; i < left.size(); ++i)
            {
                inputSquares += (double) input[i] * input[i];
                outputSquares += (double) left[i] * left[i];
                peak = std::max (peak, std::abs (left[i]));
            }
            // This is the output RMS over the input RMS on the measured stretch, for example
            // samples 4000 to 15999 at 8 kHz. A gain between 0.5 and 3 and a peak under 3 rule out
            // both silence and runaway noise.
            const double gain = std::sqrt (outputSquares / inputSquares);
            EXPECT_GT (gain, 0.5) << rate << " Hz, depth " << depthValue;
            EXPECT_LT (gain, 3.0) << rate << " Hz, depth " << depthValue;
            EXPECT_LT (peak, 3.0f) << rate << " Hz, depth " << depthValue;
        }
}
