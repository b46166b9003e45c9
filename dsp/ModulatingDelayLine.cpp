/*
 * Sizes and retargets the modulated delay line. setSampleRate sets both glide lengths, the delay's
 * sixteen times the sweep's, and reallocates the interleaved buffer. The setters clamp their
 * targets to the maxima. calc starts both glides from their present values, while forceCalcParams
 * jumps them to their targets and clears the buffer.
 */
#include "dsp/ModulatingDelayLine.h"

#include <algorithm>

#include "dsp/BandLength.h"

void ModulatingDelayLine::setSampleRate (float rate)
{
    sampleRate = rate;
    sweepGlide.length = bandLength (rate);
    delayGlide.length = 16 * sweepGlide.length;
    // bufferTime is in ms: at 48000 Hz, 2110 ms gives 101280 frames.
    bufferLength = (int) ((double) rate * ((double) bufferTime * 0.001));

    frames.reset();
    frames = std::make_unique<double[]> (2 * (size_t) bufferLength);
}

void ModulatingDelayLine::clearBuffers()
{
    if (frames != nullptr)
        std::fill (frames.get(), frames.get() + 2 * (size_t) bufferLength, 0.0);
}

void ModulatingDelayLine::resetBuffer()
{
    writeIndex = 0;
    clearBuffers();
}

void ModulatingDelayLine::resetCoeffs()
{
    writeIndex = 0;
}

void ModulatingDelayLine::setDelay (float ms)
{
    delayGlide.target = std::min (maxDelay, ms);
}

void ModulatingDelayLine::setSweepWidth (float ms)
{
    sweepGlide.target = std::min (maxSweepWidth, ms);
}

void ModulatingDelayLine::calc()
{
    writeIndex = 0;
    delayGlide.start();
    calcSweepWidth();
}

void ModulatingDelayLine::calcSweepWidth()
{
    sweepGlide.start();
}

void ModulatingDelayLine::forceCalcParams()
{
    delayGlide.settle();
    sweepGlide.settle();
    writeIndex = 0;
    clearBuffers();
}
