#pragma once

#include "dsp/CommonBase.h"
#include "dsp/LanePair.h"
#include "dsp/LinearRamp.h"

// A gain that moves linearly to each new value over one band length.
class SmoothVolume final : public CommonBase
{
public:
    void setSampleRate (float rate) override;
    void reset() override { resetCoeffs(); }
    void resetCoeffs();
    void resetBuffer() {}

    void setValue (float v) { ramp.target = (double) v; }
    void calc();

    void process (double& x) override
    {
        auto k = kernel();
        x = k.apply (x);
        storeKernel (k);
    }

    void process (double& left, double& right) override
    {
        auto k = kernel();
        const LanePair y = k.apply (LanePair (left, right));
        left = y.left();
        right = y.right();
        storeKernel (k);
    }

    // The ramp copied out, so that a loop keeps it in registers rather than in members its
    // output stores might alias. Write back with storeKernel.
    struct Kernel
    {
        LinearRamp<double, true> ramp;

        // One sample: advance the ramp, then scale one channel (double) or two (LanePair).
        template <typename Lanes>
        Lanes apply (Lanes x)
        {
            ramp.advance();
            return Lanes (ramp.current) * x;
        }

        // A ramp at rest stays where it is: apply is then the same product without the
        // step, and a loop over frames can hold the gain as a constant.
        bool rests() const { return ramp.count >= ramp.length; }

        template <typename Lanes>
        Lanes applyResting (Lanes x) const
        {
            return Lanes (ramp.current) * x;
        }
    };

    Kernel kernel() const { return { ramp }; }

    void storeKernel (const Kernel& k) { ramp = k.ramp; }

private:
    LinearRamp<double, true> ramp { 0.0, 0.0, 0.0, 0, 2048 };
    bool snapOnCalc = true;
    double rampLengthValue = 2048.0;
};
