#pragma once

#include "dsp/BandLanes.h"

// First-order allpass whose coefficient arrives with every sample: H(z) = (a - z^-1) / (1 - a z^-1).
class ModulatingAllpassFilter
{
public:
    void process (double& x, float a)
    {
        auto k = kernel<double>();
        x = k.tick (x, a);
        storeKernel (k);
    }

    void process (double& left, double& right, float aLeft, float aRight)
    {
        auto k = kernel<LanePair>();
        const LanePair y = k.tick (LanePair (left, right), LanePair (aLeft, aRight));
        left = y.left();
        right = y.right();
        storeKernel (k);
    }

    void resetBuffer()
    {
        x1Left = x1Right = 0.0;
        y1Left = y1Right = 0.0;
    }

    // The memory copied out, so that a loop keeps it in registers rather than in members its
    // output stores might alias. Lanes: double for the left channel alone, LanePair for both.
    template <typename Lanes>
    struct Kernel
    {
        Lanes x1, y1;

        // The coefficient as the double it is widened to from its float.
        Lanes tick (Lanes x, Lanes a)
        {
            const Lanes y = (a * x - x1) + a * y1;
            y1 = y;
            x1 = x;
            return y;
        }
    };

    template <typename Lanes>
    Kernel<Lanes> kernel() const
    {
        return { fromChannels<Lanes> (x1Left, x1Right), fromChannels<Lanes> (y1Left, y1Right) };
    }

    template <typename Lanes>
    void storeKernel (const Kernel<Lanes>& k)
    {
        storeState (k.x1, k.y1);
    }

    // The drum and horn bands' sections of one stage side by side in band lanes
    // (dsp/BandLanes.h): both take the same coefficient.
    template <typename Lanes, typename Bands>
    static Kernel<Bands> bandKernel (const ModulatingAllpassFilter& low, const ModulatingAllpassFilter& high)
    {
        const auto l = low.kernel<Lanes>();
        const auto h = high.kernel<Lanes>();
        return { Bands (l.x1, h.x1), Bands (l.y1, h.y1) };
    }

    template <typename Bands>
    static void storeBandKernel (const Kernel<Bands>& k, ModulatingAllpassFilter& low, ModulatingAllpassFilter& high)
    {
        low.storeState (lowBand (k.x1), lowBand (k.y1));
        high.storeState (highBand (k.x1), highBand (k.y1));
    }

private:
    template <typename Lanes>
    void storeState (Lanes x1, Lanes y1)
    {
        toChannels (x1, x1Left, x1Right);
        toChannels (y1, y1Left, y1Right);
    }

    double x1Left = 0.0;
    double x1Right = 0.0;
    double y1Left = 0.0;
    double y1Right = 0.0;
};
