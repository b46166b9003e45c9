#pragma once

#include <cmath>

#include "dsp/LanePair.h"

// The rotary effect's pure mappings from normalised parameter values to rates,
// frequencies, gains and filter coefficients. No state: every result depends only on the
// arguments.
namespace WhirlaneMapping
{
constexpr int numSyncValues = 19;
// The sync parameter carries a note value as its index divided by this.
constexpr int lastSyncIndex = numSyncValues - 1;

// Note values in beats per rotor turn, indexed by the rounded sync parameter times lastSyncIndex.
extern const float syncBeats[numSyncValues];

// The stereo position taper: 13 segments over the rotor's turn, with one guard entry.
inline constexpr double taper[14] = { 0.0, 0.1, 0.3, 0.35, 0.4, 0.475, 0.5, 0.525, 0.6, 0.65, 0.7, 0.9, 1.0, 1.0 };

// The free rotor rate in Hz and the crossover in Hz for normalised parameter values.
float freeRateHz (float value);
float crossoverHz (float value);

// The rotor rate in Hz, free or locked to the tempo, kept between a crawl and a quarter
// of the sample rate. rate and rateSync are the normalised parameter values.
float rotorRateHz (bool syncOn, float rate, float rateSync, float bpm, float sampleRate);

// The offset and depth of the three phase stages' all-pass coefficients (the fourth
// repeats the third) at a Depth setting, for one sample rate. depth is the engine's
// converted value (0.5 * Depth + 0.5), not the parameter's; "depth" in the result is the
// coefficient's range over the rotor's turn.
struct AllpassRange
{
    float offset[4];
    float depth[4];
};
AllpassRange allpassRange (float depth, float sampleRate);

// Mix compensation: full dry plus full wet at the centre, unity at either end.
double mixCompensation (float mix);

// The stereo position law at one width and direction, worked out once per block.
struct PanLaw
{
    double width;
    double centre;
    bool reverse;

    PanLaw (float widthValue, bool reverseOn) : width ((double) widthValue), centre ((1.0 - (double) widthValue) * 0.5), reverse (reverseOn)
    {
    }

    // The gains (a, b) for a sine-rotor value, as lanes: one SSE2 square root for both.
    LanePair gains (float sv) const
    {
        const double p = reverse ? 1.0 - (double) sv : (double) sv;
        const double pos = p * 12.0;
        const int k = pos >= 0.0 ? (int) pos : (int) std::floor (pos); // truncation is floor for pos >= 0
        const double f = pos - (double) k;
        const double pan = ((1.0 - f) * taper[k] + f * taper[k + 1]) * width + centre;
        return sqrt (LanePair (pan, 1.0 - pan)) * LanePair (sqrtTwo);
    }

private:
    static constexpr double sqrtTwo = 1.414213562373095;
};
} // namespace WhirlaneMapping
