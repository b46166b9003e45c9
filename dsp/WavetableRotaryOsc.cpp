/*
 * calc turns the frequency into table positions per sample, for the kernel's glide to follow; the
 * resets zero motion and read point.
 */
#include "dsp/WavetableRotaryOsc.h"

void WavetableRotaryOsc::calc()
{
    increment = frequency * 1024.0f / sampleRate;
}

void WavetableRotaryOsc::resetCoeffs()
{
    frequency = 0.0f;
    amplitude = 1.0f;
    increment = 0.0f;
    glide.count = 0;
    glide.step = 0.0f;
    glide.current = 0.0f;
    glide.target = 0.0f;
    readPosition = 0.0f;
}

void WavetableRotaryOsc::resetBuffer()
{
    phase = 0.0f;
    readPosition = 0.0f;
}
