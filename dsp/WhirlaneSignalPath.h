#pragma once

#include <algorithm>

#include "dsp/Whirlane.h"

// The engine for one channel (Lanes = double) or two (LanePair), run over chunks of frames
// in stages: rotor and modulation, pan, band split, each band's Doppler delay, each band's
// phase shifters, mix. Each stage is a short loop whose memory stays in registers; one long
// loop with all of it could not overlap consecutive frames, as one frame's chain of
// dependent operations is long. Each value is computed by the same operations, in the
// same order, as frame by frame.
//
// Channels hands the path its input and takes its output: Lanes, alwaysPanned, read (i)
// and write (i, out).
//
// Every element's coefficients and memory are copied into a kernel here and written back
// after the block: through the members, every output store might have overwritten them.
template <typename Lanes>
class WhirlaneSignalPath
{
public:
    // Runs a block through the engine's elements and leaves their state in the engine.
    template <typename Channels>
    static void run (Whirlane& w, Channels channels, int numSamples)
    {
        WhirlaneSignalPath path (w, Channels::alwaysPanned);
        path.process (channels, numSamples);
        path.storeInto (w);
    }

    static constexpr int chunkLength = 32;

    // What one stage hands to the next for each frame of a chunk.
    struct Chunk
    {
        float sv[chunkLength];
        float lowMod[chunkLength], highMod[chunkLength];
        Lanes phaseCoeff[4][chunkLength];
        Lanes am[chunkLength], direct[chunkLength], crossed[chunkLength];
        Lanes dry[chunkLength], low[chunkLength], high[chunkLength];
    };

    WhirlaneSignalPath (const Whirlane& w, bool alwaysPanned)
        : g (WhirlaneMapping::mixCompensation (w.mix)),
          target (w.distance + 1e-20f),
          smoothing (w.distanceCoeff),
          panned (alwaysPanned || w.stereoOn),
          shifted (w.crossoverShiftOn),
          panLaw (w.width, w.reverseOn),
          cosine (w.cosOsc.kernel()),
          sine (w.sineOsc.kernel()),
          smoothed (w.distanceSmoothed),
          dcIn (w.inputDcBlock.kernel<Lanes>()),
          lowBand (w.lowSplit.kernel<Lanes>()),
          highBand (w.highSplit.kernel<Lanes>()),
          lowLine (w.lowDelay.kernel<Lanes>()),
          highLine (w.highDelay.kernel<Lanes>()),
          dcOut (w.outputDcBlock.kernel<Lanes>()),
          wet (w.wetVolume.kernel()),
          dry (w.dryVolume.kernel()),
          output (w.outputVolume.kernel())
    {
        std::copy (w.allpassDepth, w.allpassDepth + 4, depths);
        std::copy (w.allpassOffset, w.allpassOffset + 4, offsets);
        for (int k = 0; k < 8; ++k)
            phase[k] = w.allpass[k].kernel<Lanes>();
    }

private:
    void storeInto (Whirlane& w) const
    {
        w.cosOsc.storeKernel (cosine);
        w.sineOsc.storeKernel (sine);
        w.distanceSmoothed = smoothed;
        w.inputDcBlock.storeKernel (dcIn);
        w.lowSplit.storeKernel (lowBand);
        w.highSplit.storeKernel (highBand);
        w.lowDelay.storeKernel (lowLine);
        w.highDelay.storeKernel (highLine);
        for (int k = 0; k < 8; ++k)
            w.allpass[k].storeKernel (phase[k]);
        w.outputDcBlock.storeKernel (dcOut);
        w.wetVolume.storeKernel (wet);
        w.dryVolume.storeKernel (dry);
        w.outputVolume.storeKernel (output);
    }

    template <typename Channels>
    void process (Channels channels, int numSamples)
    {
        Chunk chunk;
        for (int start = 0; start < numSamples; start += chunkLength)
        {
            const int n = std::min (chunkLength, numSamples - start);
            turnRotor (chunk, n);
            if (panned)
                pan (chunk, n);
            splitBands (chunk, channels, start, n);
            delay (lowLine, chunk.low, chunk.lowMod, n);
            delay (highLine, chunk.high, chunk.highMod, n);
            shiftPhase (phase, chunk.low, chunk.phaseCoeff, n);
            shiftPhase (phase + 4, chunk.high, chunk.phaseCoeff, n);
            mix (chunk, channels, start, n);
        }
    }

    // The low band takes the direct gains, the high band the crossed ones: left (a, b) and
    // right (b, a); one channel alone is the left.
    static void setBandGains (LanePair gains, LanePair& direct, LanePair& crossed)
    {
        direct = gains;
        crossed = gains.swapped();
    }

    static void setBandGains (LanePair gains, double& direct, double& crossed)
    {
        direct = gains.left();
        crossed = gains.right();
    }

    // Rotor positions, the amplitude modulation and the modulation of the delays and phase
    // shifters. Each stage works on local copies of the state it carries from frame to
    // frame, so that the compiler keeps it in registers.
    void turnRotor (Chunk& c, int n)
    {
        auto cos = cosine, sin = sine;
        float s = smoothed;
        for (int i = 0; i < n; ++i)
        {
            const float cv = cos.next();
            c.sv[i] = sin.next();

            s = (s - target) * smoothing + target;
            const double m = s;
            c.am[i] = ((1.0 - m) + ((double) cv * m - 1.0)) + 1.0;

            const float r = 1.0f - cv;
            for (int k = 0; k < 4; ++k)
                c.phaseCoeff[k][i] = (double) (depths[k] * r + offsets[k]);
            c.lowMod[i] = shifted ? 1.0f - r : r;
            c.highMod[i] = r;
        }
        cosine = cos;
        sine = sin;
        smoothed = s;
    }

    // The stereo gains from the sine rotor; without stereo motion they stay at one.
    void pan (Chunk& c, int n) const
    {
        for (int i = 0; i < n; ++i)
            setBandGains (panned ? panLaw.gains (c.sv[i]) : LanePair (1.0), c.direct[i], c.crossed[i]);
    }

    template <typename Channels>
    void splitBands (Chunk& c, Channels channels, int start, int n)
    {
        auto dc = dcIn;
        auto lowFilter = lowBand, highFilter = highBand;
        for (int i = 0; i < n; ++i)
        {
            const Lanes in = channels.read (start + i);
            c.dry[i] = in;
            const Lanes x = dc.highPass (in);
            c.low[i] = lowFilter.tick (x);
            c.high[i] = highFilter.tick (x);
        }
        dcIn = dc;
        lowBand = lowFilter;
        highBand = highFilter;
    }

    // The Doppler delay of one band, in place.
    static void delay (ModulatingDelayLine::Kernel<Lanes>& line, Lanes* band, const float* mod, int n)
    {
        auto k = line;
        for (int i = 0; i < n; ++i)
            band[i] = k.process (band[i], mod[i]);
        line = k;
    }

    // Four phase shifters on one band, in place. One band per loop keeps the loop short
    // enough for consecutive frames to overlap, and its eight memories in registers.
    static void shiftPhase (ModulatingAllpassFilter::Kernel<Lanes>* stages, Lanes* band,
                            const Lanes (&coefficients)[4][chunkLength], int n)
    {
        auto s0 = stages[0], s1 = stages[1], s2 = stages[2], s3 = stages[3];
        for (int i = 0; i < n; ++i)
        {
            Lanes x = band[i];
            x = s0.tick (x, coefficients[0][i]);
            x = s1.tick (x, coefficients[1][i]);
            x = s2.tick (x, coefficients[2][i]);
            band[i] = s3.tick (x, coefficients[3][i]);
        }
        stages[0] = s0;
        stages[1] = s1;
        stages[2] = s2;
        stages[3] = s3;
    }

    template <typename Channels>
    void mix (Chunk& c, Channels channels, int start, int n)
    {
        if (panned)
            mixBands<true> (c, channels, start, n);
        else
            mixBands<false> (c, channels, start, n);
    }

    // Without stereo motion both band gains are one, and a product with one is the value
    // itself, so those products are left out.
    template <bool withGains, typename Channels>
    void mixBands (const Chunk& c, Channels channels, int start, int n)
    {
        auto dc = dcOut;
        auto wetGain = wet, dryGain = dry, outputGain = output;
        for (int i = 0; i < n; ++i)
        {
            const Lanes am = c.am[i];
            Lanes low = c.low[i], high = c.high[i];
            if constexpr (withGains)
            {
                high = high * c.crossed[i];
                low = low * (shifted ? c.crossed[i] : c.direct[i]);
            }
            Lanes out = shifted ? low * (Lanes (1.0) - am) + high * am : low * am + high * am;

            out = dc.highPass (out);
            out = wetGain.apply (out);
            const Lanes dryOut = dryGain.apply (c.dry[i]);
            out = (dryOut + out) * g;
            out = outputGain.apply (out);

            channels.write (start + i, out);
        }
        dcOut = dc;
        wet = wetGain;
        dry = dryGain;
        output = outputGain;
    }

    const double g;
    const float target;
    const float smoothing;
    const bool panned;
    const bool shifted;
    const WhirlaneMapping::PanLaw panLaw;
    float depths[4], offsets[4];

    WavetableRotaryOsc::Kernel cosine, sine;
    float smoothed;
    OnePole::Kernel<Lanes> dcIn;
    BiquadFilter::Kernel<Lanes> lowBand, highBand;
    ModulatingDelayLine::Kernel<Lanes> lowLine, highLine;
    ModulatingAllpassFilter::Kernel<Lanes> phase[8];
    OnePole::Kernel<Lanes> dcOut;
    SmoothVolume::Kernel wet, dry, output;
};
