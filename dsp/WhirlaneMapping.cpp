#include "dsp/WhirlaneMapping.h"

#include <algorithm>

namespace WhirlaneMapping
{
namespace
{
// Capacitances of the three phase stages and their fixed corners 1 / (24000 C) in rad/s.
constexpr double stageCapacitance[3] = { 1.5e-08, 2.2e-07, 4.7e-09 };
constexpr double stageFixedCorner[3] = { 2777.777777777778, 189.3939393939394, 8865.248226950354 };

// Above Nyquist the pre-warped corner folds back and the pole leaves the unit circle (at
// low sample rates and high Depth): keep every corner below 0.95 of Nyquist. From 44.1 kHz
// up no setting comes near it.
double maxAllpassCorner (double period)
{
    return 0.95 * M_PI / period;
}

double allpassPole (double omega, double period)
{
    const double t = std::tan (omega * period * 0.5);
    return (1.0 - t) / (1.0 + t);
}
} // namespace

const float syncBeats[numSyncValues] = { 32.0f, 16.0f, 8.0f,   4.0f,   3.0f,  2.0f,    1.333f,  1.5f,   1.0f,  0.6665f,
                                         0.75f, 0.5f,  0.333f, 0.375f, 0.25f, 0.1665f, 0.1875f, 0.125f, 0.083f };

float freeRateHz (float value)
{
    return (std::pow (9.0f, value) - 1.0f) * 0.125f * 20.0f;
}

float crossoverHz (float value)
{
    return (std::pow (1.0412199f, value) - 1.0f) * 24.2600975f * 990.0f + 10.0f;
}

float rotorRateHz (bool syncOn, float rate, float rateSync, float bpm, float sampleRate)
{
    float rotorRate;

    if (syncOn)
    {
        const long index = std::lrint (rateSync * (float) lastSyncIndex);
        const float beats = index >= 0 && index < numSyncValues ? syncBeats[index] : 1.0f;
        rotorRate = 1.0f / ((60.0f / bpm) * beats);
    }
    else
    {
        rotorRate = freeRateHz (rate);
    }

    // The rotor never stops completely; a tempo that is not a number counts as none.
    if (! (rotorRate > 0.01f))
        rotorRate = 0.01f;

    // Keeps the table read inside the table at absurd host tempos.
    return std::min (rotorRate, 0.25f * sampleRate);
}

AllpassRange allpassRange (float depth, float sampleRate)
{
    constexpr double twoPi = 2.0 * M_PI;
    const double R = (double) depth * -22000.0 + 24000.0;
    const double T = (double) (1.0f / sampleRate);
    AllpassRange range {};

    for (int stage = 0; stage < 3; ++stage)
    {
        const double C = stageCapacitance[stage];
        const double omegaR = (1.0 / (C * (R * twoPi))) * twoPi;
        const double kF = allpassPole (stageFixedCorner[stage], T);
        const double kR = allpassPole (std::min (omegaR, maxAllpassCorner (T)), T);

        range.offset[stage] = (float) std::min (kF, kR);
        range.depth[stage] = (float) std::max (kF, kR) - range.offset[stage];
    }

    range.offset[3] = range.offset[2];
    range.depth[3] = range.depth[2];
    return range;
}

double mixCompensation (float mix)
{
    const double m = mix;
    return m <= 0.5 ? 2.0 * m + 1.0 : 3.0 - 2.0 * m;
}
} // namespace WhirlaneMapping
