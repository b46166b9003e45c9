/*
 * Turns the filter's type, frequency, Q, gain and sample rate into five direct-form coefficients,
 * and resets coefficients or memory. calc builds the six raw terms for the type, then divides by
 * a0 so the kernel's difference equation has no leading coefficient; resetCoeffs restores a
 * pass-through and resetBuffer zeroes both channels' past inputs and outputs.
 */
#include "dsp/BiquadFilter.h"

#include <cmath>

namespace
{
struct Raw
{
    double b0, b1, b2, a0, a1, a2;
};

// Any type outside the enum falls to the default, a pass-through: b0 = a0 = 1 and all else zero.
Raw rawCoefficients (int type, double A, double cs, double sn, double alpha, double beta)
{
    switch (type)
    {
        case BiquadFilter::lowPass: return { (1.0 - cs) / 2.0, 1.0 - cs, (1.0 - cs) / 2.0, 1.0 + alpha, -2.0 * cs, 1.0 - alpha };
        case BiquadFilter::highPass: return { (1.0 + cs) / 2.0, -(1.0 + cs), (1.0 + cs) / 2.0, 1.0 + alpha, -2.0 * cs, 1.0 - alpha };
        case BiquadFilter::bandPass: return { alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * cs, 1.0 - alpha };
        case BiquadFilter::notch: return { 1.0, -2.0 * cs, 1.0, 1.0 + alpha, -2.0 * cs, 1.0 - alpha };
        case BiquadFilter::peaking: return { 1.0 + alpha * A, -2.0 * cs, 1.0 - alpha * A, 1.0 + alpha / A, -2.0 * cs, 1.0 - alpha / A };
        case BiquadFilter::lowShelf:
            return { A * ((A + 1.0) - (A - 1.0) * cs + beta * sn), 2.0 * A * ((A - 1.0) - (A + 1.0) * cs),
                     A * ((A + 1.0) - (A - 1.0) * cs - beta * sn), (A + 1.0) + (A - 1.0) * cs + beta * sn,
                     -2.0 * ((A - 1.0) + (A + 1.0) * cs),          (A + 1.0) + (A - 1.0) * cs - beta * sn };
        case BiquadFilter::highShelf:
            return { A * ((A + 1.0) + (A - 1.0) * cs + beta * sn), -2.0 * A * ((A - 1.0) + (A + 1.0) * cs),
                     A * ((A + 1.0) + (A - 1.0) * cs - beta * sn), (A + 1.0) - (A - 1.0) * cs + beta * sn,
                     2.0 * ((A - 1.0) - (A + 1.0) * cs),           (A + 1.0) - (A - 1.0) * cs - beta * sn };
        default: return { 1.0, 0.0, 0.0, 1.0, 0.0, 0.0 };
    }
}
} // namespace

void BiquadFilter::calc()
{
    // A is the amplitude from the gain in decibels over 40; 0 dB gives A = 1, where peaking and
    // both shelves reduce to a pass-through.
    const double A = std::pow (10.0, (double) gainDb / 40.0);
    // The frequency in radians per sample: 1000 Hz at 48000 Hz gives about 0.131.
    const double w0 = 2.0 * M_PI * (double) frequency / (double) sampleRate;
    const double sn = std::sin (w0);
    const double cs = std::cos (w0);
    const double alpha = sn / (2.0 * (double) q);
    const double beta = std::sqrt (A) / (double) q;

    const Raw raw = rawCoefficients (type, A, cs, sn, alpha, beta);
    // After this division a0 is 1 and is left out, as Kernel::tick expects.
    b0 = raw.b0 / raw.a0;
    b1 = raw.b1 / raw.a0;
    b2 = raw.b2 / raw.a0;
    a1 = raw.a1 / raw.a0;
    a2 = raw.a2 / raw.a0;
}

void BiquadFilter::resetCoeffs()
{
    b0 = 1.0;
    b1 = b2 = a1 = a2 = 0.0;
}

void BiquadFilter::resetBuffer()
{
    left = {};
    right = {};
}
