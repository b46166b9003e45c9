#pragma once

#include <memory>

// The cross-fade between the dry input and the effect when the effect is switched on or
// off: linear gains over 4.5 ms, with the block's dry input kept aside while it runs.
class BypassFade
{
public:
    enum State
    {
        bypassed = 0,
        fadingIn = 1,
        active = 2,
        fadingOut = 3
    };

    // Starts a fade when the switch has changed since the last start or settle.
    void start (bool on, float sampleRate);
    // On or off at once, with no fade pending.
    void settle (bool on);
    // Room for the dry input of blocks of numSamples, cleared; reallocate allocates it afresh.
    void setBufferSize (int numSamples, bool reallocate);

    // Before the effect runs over a block while fading: keeps its input (right may be null).
    void keepDry (const float* left, const float* right, int numSamples);
    // After it: mixes the kept input into the effect's output, a step per sample.
    void crossFade (float* left, float* right, int numSamples);

    int getState() const { return state; }
    bool isFading() const { return state == fadingIn || state == fadingOut; }
    float getWetGain() const { return wetGain; }
    float getDryGain() const { return dryGain; }
    int getLength() const { return length; }
    float getStep() const { return step; }

private:
    // One sample of a fade: the rising gain up a step and the falling one down, or, once
    // the rising one is full, both settled and the fade over.
    void stepGains (float& rising, float& falling, State end);

    int state = bypassed;
    bool lastOn = false;
    int length = 0;
    float step = 0.0f;
    float wetGain = 0.0f;
    float dryGain = 0.0f;
    std::unique_ptr<float[]> dryLeft, dryRight;
};
