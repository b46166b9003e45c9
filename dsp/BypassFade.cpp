/*
 * Cross-fades between a block's dry input and the effect's output when the effect is switched.
 * start begins a fade only when the switch changes, and settle jumps to the end state. keepDry
 * copies the input into buffers sized by setBufferSize before the effect overwrites it, and
 * crossFade then mixes the two, stepping the gains once per sample.
 */
#include "dsp/BypassFade.h"

#include <algorithm>

void BypassFade::start (bool on, float sampleRate)
{
    if (on == lastOn)
        return;

    // At 48000 Hz the fade lasts 216 samples, so each step is about 0.0046.
    length = (int) (sampleRate * 0.0045f);
    step = 1.0f / (float) length;
    state = on ? fadingIn : fadingOut;
    lastOn = on;
}

void BypassFade::settle (bool on)
{
    lastOn = on;
    state = on ? active : bypassed;
    wetGain = on ? 1.0f : 0.0f;
    dryGain = on ? 0.0f : 1.0f;
}

void BypassFade::setBufferSize (int numSamples, bool reallocate)
{
    const auto count = (size_t) std::max (0, numSamples);

    if (reallocate)
    {
        dryLeft.reset();
        dryRight.reset();
        dryLeft = std::make_unique<float[]> (count);
        dryRight = std::make_unique<float[]> (count);
    }

    if (dryLeft != nullptr)
        std::fill (dryLeft.get(), dryLeft.get() + count, 0.0f);
    if (dryRight != nullptr)
        std::fill (dryRight.get(), dryRight.get() + count, 0.0f);
}

void BypassFade::keepDry (const float* left, const float* right, int numSamples)
{
    std::copy (left, left + numSamples, dryLeft.get());
    if (right != nullptr)
        std::copy (right, right + numSamples, dryRight.get());
}

void BypassFade::crossFade (float* left, float* right, int numSamples)
{
    for (int i = 0; i < numSamples; ++i)
    {
        // Each sample uses the gains from before its own step.
        left[i] = dryGain * dryLeft[i] + wetGain * left[i];
        if (right != nullptr)
            right[i] = dryGain * dryRight[i] + wetGain * right[i];

        if (state == fadingIn)
            stepGains (wetGain, dryGain, active);
        else if (state == fadingOut)
            stepGains (dryGain, wetGain, bypassed);
    }
}

void BypassFade::stepGains (float& rising, float& falling, State end)
{
    // The fade ends one sample after the rising gain reaches 1. The gains are then pinned to
    // exactly 1 and 0, which removes the rounding left by the summed steps.
    if (rising < 1.0f)
    {
        rising += step;
        falling -= step;
    }
    else
    {
        rising = 1.0f;
        falling = 0.0f;
        state = end;
    }
}
