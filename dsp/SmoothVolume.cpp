/*
 * After resetCoeffs, the next calc jumps the gain to its target instead of ramping up from 0;
 * later calls ramp over one band length.
 */
#include "dsp/SmoothVolume.h"

#include "dsp/BandLength.h"

void SmoothVolume::setSampleRate (float rate)
{
    sampleRate = rate;
    ramp.length = bandLength (rate);
    rampLengthValue = (double) ramp.length;
}

void SmoothVolume::resetCoeffs()
{
    snapOnCalc = true;
    ramp.count = 0;
    ramp.current = 0.0;
    ramp.step = 0.0;
}

void SmoothVolume::calc()
{
    if (snapOnCalc)
    {
        ramp.current = ramp.target;
        snapOnCalc = false;
    }
    ramp.start (1.0 / rampLengthValue);
}
