/*
 * Unit tests for the two wavetable rotor oscillators and the SmoothVolume gain ramp. Each
 * oscillator is set with setFrequency and calc, and each getOscSignal call moves it one sample
 * along its speed glide and its table. SmoothVolume follows the same setValue-then-calc order.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "dsp/SmoothVolume.h"
#include "dsp/WavetableCosRotaryOsc.h"
#include "dsp/WavetableSineRotaryOsc.h"

namespace
{
// Gives each test its own oscillator at the given rate, reset to the start of its table.
template <typename Osc>
Osc makeOsc (float rate)
{
    Osc osc;
    osc.setSampleRate (rate);
    osc.reset();
    return osc;
}
} // namespace

TEST (RotorOsc, StoppedOscillatorsHoldTheirTableStart)
{
    auto cosine = makeOsc<WavetableCosRotaryOsc> (44100.0f);
    auto sine = makeOsc<WavetableSineRotaryOsc> (44100.0f);
    // With no frequency set, the read position never moves, so every call returns table entry 0.
    // For the cosine table that is 1.0. For the sine table it is 0.5, because sine entry 0 equals
    // cosine entry 768, which is 0.5 + 0.5·cos(3π/2).
    for (int i = 0; i < 100; ++i)
    {
        ASSERT_EQ (cosine.getOscSignal(), 1.0f);
        ASSERT_EQ (sine.getOscSignal(), 0.5f);
    }
}

TEST (RotorOsc, TablesAreRaisedSinusoidsAQuarterCycleApart)
{
    WavetableCosRotaryOsc cosine;
    WavetableSineRotaryOsc sine;
    for (int i = 0; i < 1024; ++i)
    {
        ASSERT_NEAR (cosine.tableValue (i), 0.5 + 0.5 * std::cos (2.0 * M_PI * i / 1024.0), 1e-6);
        // The sine table is the cosine table shifted by 256 entries, a quarter of 1024. For
        // example, sine entry 256 equals cosine entry 0, which is 1.0.
        ASSERT_NEAR (sine.tableValue ((i + 256) % 1024), cosine.tableValue (i), 1e-6);
    }
}

TEST (RotorOsc, SpeedGlidesLinearlyOverOneBand)
{
    auto osc = makeOsc<WavetableCosRotaryOsc> (44100.0f);
    osc.setFrequency (5.0f);
    osc.calc();
    // The increment is in table entries per sample: 5 Hz × 1024 / 44100 ≈ 0.1161.
    EXPECT_NEAR (osc.getIncrement(), 0.1161, 1e-4);

    float previous = 0.0f;
    float firstStep = 0.0f;
    // Each of the 2048 calls must add the same step, about 0.1161 / 2048 ≈ 5.67e-5, so the speed
    // rises in a straight line.
    for (int i = 0; i < 2048; ++i)
    {
        osc.getOscSignal();
        const float step = osc.getCurrentIncrement() - previous;
        if (i == 0)
            firstStep = step;
        ASSERT_NEAR (step, firstStep, 1e-8f) << i;
        previous = osc.getCurrentIncrement();
    }
    EXPECT_NEAR (osc.getCurrentIncrement(), osc.getIncrement(), 1e-5f); // accumulated float steps, no snap

    osc.getOscSignal();
    EXPECT_EQ (osc.getCurrentIncrement(), previous); // settled: no further steps
}

TEST (RotorOsc, ANewTargetMidGlideRestartsAFullGlide)
{
    auto osc = makeOsc<WavetableSineRotaryOsc> (44100.0f);
    osc.setFrequency (5.0f);
    osc.calc();
    for (int i = 0; i < 1000; ++i)
        osc.getOscSignal();

    // from is the speed partway through the first glide, after 1000 of its 2048 steps.
    const float from = osc.getCurrentIncrement();
    osc.setFrequency (10.0f);
    osc.calc();
    // After 2047 steps the speed is still short of the new target, and the 2048th step reaches it.
    // So the new target started a full glide from where the old one stood.
    for (int i = 0; i < 2047; ++i)
        osc.getOscSignal();
    EXPECT_LT (osc.getCurrentIncrement(), osc.getIncrement() * 0.9999f);
    osc.getOscSignal();
    EXPECT_NEAR (osc.getCurrentIncrement(), osc.getIncrement(), 1e-5f); // accumulated float steps, no snap
    EXPECT_GT (osc.getIncrement(), from);
}

TEST (RotorOsc, InterpolatesAcrossTheTableEnd)
{
    auto osc = makeOsc<WavetableCosRotaryOsc> (44100.0f);
    // This reads halfway between the last entry and the first, so the upper neighbour must wrap to
    // entry 0.
    osc.setReadPosition (1023.5f);
    EXPECT_FLOAT_EQ (osc.getOscSignal(), 0.5f * (osc.tableValue (1023) + osc.tableValue (0)));
}

TEST (RotorOsc, ForceCalcJumpsToFullSpeed)
{
    auto osc = makeOsc<WavetableCosRotaryOsc> (48000.0f);
    osc.setFrequency (2.0f);
    osc.calc();
    // With forceCalcParams, the very first sample already runs at the full increment instead of
    // one glide step in.
    osc.forceCalcParams();
    osc.getOscSignal();
    EXPECT_EQ (osc.getCurrentIncrement(), osc.getIncrement());
}

TEST (SmoothVolume, FirstCalcSnapsThenRampsExactlyToTarget)
{
    SmoothVolume gain;
    gain.setSampleRate (48000.0f);
    gain.setValue (1.0f);
    // The first calc jumps straight to the value, so the next sample passes at gain 1.0 with no
    // ramp.
    gain.calc();

    double x = 0.5;
    gain.process (x);
    EXPECT_EQ (x, 0.5);

    gain.setValue (0.0f);
    gain.calc();
    double previous = 1.0;
    // Going from 1.0 to 0.0, the gain drops by exactly 1/2048 per sample. The last sample is
    // checked only for landing exactly on 0.0.
    for (int i = 1; i <= 2048; ++i)
    {
        double y = 1.0;
        gain.process (y);
        if (i < 2048)
        {
            ASSERT_NEAR (previous - y, 1.0 / 2048.0, 1e-12) << i;
        }
        previous = y;
    }
    EXPECT_EQ (previous, 0.0);
}

TEST (SmoothVolume, SetValueAloneChangesNothing)
{
    SmoothVolume gain;
    gain.setSampleRate (44100.0f);
    gain.setValue (0.25f);
    gain.calc();
    // With no calc after it, the 0.75 is not applied, so both channels still take 0.25: 1.0 → 0.25
    // and 2.0 → 0.5.
    gain.setValue (0.75f);

    double left = 1.0, right = 2.0;
    gain.process (left, right);
    EXPECT_EQ (left, 0.25);
    EXPECT_EQ (right, 0.5);
}
