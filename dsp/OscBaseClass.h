#pragma once

#include "dsp/BandLength.h"
#include "dsp/DspBase.h"
#include "dsp/LinearRamp.h"

// A rotor oscillator whose table increment glides to each new speed over one band length.
class OscBaseClass : public DspBase
{
public:
    void setSampleRate (float rate) override
    {
        sampleRate = rate;
        glide.length = bandLength (rate);
        glideLengthInverse = 1.0f / (float) glide.length;
    }

    virtual void setFrequency (float f) { frequency = f; }
    virtual float getFreq() const { return frequency; }
    virtual void setPhase (float p) { phase = p; }
    virtual float getPhase() const { return phase; }
    virtual void setAmplitude (float a) { amplitude = a; }
    virtual float getAmplitude() const { return amplitude; }

    virtual void forceCalcParams()
    {
        glide.target = increment;
        glide.settle();
    }

    virtual float getOscSignal() = 0;

    float getIncrement() const { return increment; }
    float getCurrentIncrement() const { return glide.current; }

protected:
    float frequency = 0.0f;
    float amplitude = 1.0f;
    float phase = 0.0f;
    float increment = 0.0f;
    // The increment in use, gliding to the last increment seen; it keeps the sum of its
    // steps rather than landing on the target.
    LinearRamp<float, false> glide;
    float glideLengthInverse = 0.0f;
};
