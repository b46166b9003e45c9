#pragma once

#include <algorithm>

#include "dsp/Whirlane.h"

// The engine for one channel (Lanes = double) or two (LanePair), run over chunks of frames
// in stages: rotors beside the band split, distance, modulation, pan, the bands' Doppler
// delays and phase shifters, mix. The two bands run side by side in Bands
// (dsp/BandLanes.h): LanePair for one channel; for two, LaneQuad, or WideLaneQuad where the
// caller is compiled for AVX2. Each stage is a short loop whose memory stays in registers;
// one long loop with all of it could not overlap consecutive frames, as one frame's chain
// of dependent operations is long. Each value is computed by the same operations, in the
// same order, as frame by frame.
//
// Channels hands the path its input and takes its output: Lanes, alwaysPanned, read (i)
// and write (i, out).
//
// Every element's coefficients and memory are copied into a kernel here and written back
// after the block: through the members, every output store might have overwritten them.
template <typename Lanes, typename Bands>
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

    static constexpr int chunkLength = 64;

    // What one stage hands to the next for each frame of a chunk.
    struct Chunk
    {
        float cv[chunkLength], sv[chunkLength];
        float distance[chunkLength];
        float lowMod[chunkLength], highMod[chunkLength];
        double phaseCoeff[4][chunkLength];
        double am[chunkLength];
        Lanes direct[chunkLength], crossed[chunkLength];
        Lanes dry[chunkLength];
        Bands bands[chunkLength];
    };

    WhirlaneSignalPath (const Whirlane& w, bool alwaysPanned)
        : g (WhirlaneMapping::mixCompensation (w.mix)), target (w.distance + 1e-20f), smoothing (w.distanceCoeff),
          panned (alwaysPanned || w.stereoOn), shifted (w.crossoverShiftOn), panLaw (w.width, w.reverseOn), cosine (w.cosOsc.kernel()),
          sine (w.sineOsc.kernel()), smoothed (w.distanceSmoothed), dcIn (w.inputDcBlock.kernel<Lanes>()),
          crossover (BiquadFilter::bandKernel<Lanes, Bands> (w.lowSplit, w.highSplit)), lowLine (w.lowDelay.kernel<Lanes>()),
          highLine (w.highDelay.kernel<Lanes>()), dcOut (w.outputDcBlock.kernel<Lanes>()), wet (w.wetVolume.kernel()),
          dry (w.dryVolume.kernel()), output (w.outputVolume.kernel())
    {
        std::copy (w.allpassDepth, w.allpassDepth + 4, depths);
        std::copy (w.allpassOffset, w.allpassOffset + 4, offsets);
        for (int k = 0; k < 4; ++k)
            phase[k] = ModulatingAllpassFilter::bandKernel<Lanes, Bands> (w.allpass[k], w.allpass[k + 4]);
    }

private:
    void storeInto (Whirlane& w) const
    {
        w.cosOsc.storeKernel (cosine);
        w.sineOsc.storeKernel (sine);
        w.distanceSmoothed = smoothed;
        w.inputDcBlock.storeKernel (dcIn);
        BiquadFilter::storeBandKernel (crossover, w.lowSplit, w.highSplit);
        w.lowDelay.storeKernel (lowLine);
        w.highDelay.storeKernel (highLine);
        for (int k = 0; k < 4; ++k)
            ModulatingAllpassFilter::storeBandKernel (phase[k], w.allpass[k], w.allpass[k + 4]);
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
            turnRotorsAndSplitBands (chunk, channels, start, n);
            smoothDistance (chunk, n);
            modulate (chunk, n);
            if (panned)
                pan (chunk, n);
            delayAndShiftPhase (chunk, n);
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

    // The rotor positions, and the bands from the crossover. The two are independent, and
    // so are their chains of dependent operations from frame to frame, which the processor
    // overlaps in one loop. Each stage works on local copies of the state it carries from
    // frame to frame, so that the compiler keeps it in registers.
    template <typename Channels>
    void turnRotorsAndSplitBands (Chunk& c, Channels channels, int start, int n)
    {
        if (cosine.movesWith (sine))
            turnRotorsAndSplitBands<true> (c, channels, start, n);
        else
            turnRotorsAndSplitBands<false> (c, channels, start, n);
    }

    // The rotors, moving alike, share their read points: one steps, both read.
    template <bool alike, typename Channels>
    void turnRotorsAndSplitBands (Chunk& c, Channels channels, int start, int n)
    {
        auto cos = cosine, sin = sine;
        auto dc = dcIn;
        auto split = crossover;
        for (int i = 0; i < n; ++i)
        {
            if constexpr (alike)
            {
                const auto point = cos.step();
                c.cv[i] = cos.valueAt (point);
                c.sv[i] = sin.valueAt (point);
            }
            else
            {
                c.cv[i] = cos.next();
                c.sv[i] = sin.next();
            }

            const Lanes in = channels.read (start + i);
            c.dry[i] = in;
            const Lanes x = dc.highPass (in);
            c.bands[i] = split.tick (Bands (x, x));
        }
        if constexpr (alike)
            sin.keepPaceWith (cos);
        cosine = cos;
        sine = sin;
        dcIn = dc;
        crossover = split;
    }

    // The distance glides to its target; a value the glide leaves as it is stays for the
    // whole chunk, which spares the chain of three dependent operations per frame.
    void smoothDistance (Chunk& c, int n)
    {
        const float t = target, k = smoothing;
        float s = smoothed;
        const auto step = [t, k] (float value) { return (value - t) * k + t; };
        if (step (s) == s)
        {
            std::fill (c.distance, c.distance + n, s);
            return;
        }
        for (int i = 0; i < n; ++i)
        {
            s = step (s);
            c.distance[i] = s;
        }
        smoothed = s;
    }

    // The amplitude modulation and the modulation of the delays and phase shifters.
    // Independent from frame to frame, so the compiler runs several frames per instruction.
    void modulate (Chunk& c, int n) const
    {
        float depth[4], offset[4];
        std::copy (depths, depths + 4, depth);
        std::copy (offsets, offsets + 4, offset);
        const bool crossed = shifted;
        for (int i = 0; i < n; ++i)
        {
            const float cv = c.cv[i];
            const double m = c.distance[i];
            c.am[i] = ((1.0 - m) + ((double) cv * m - 1.0)) + 1.0;

            const float r = 1.0f - cv;
            for (int k = 0; k < 4; ++k)
                c.phaseCoeff[k][i] = (double) (depth[k] * r + offset[k]);
            c.lowMod[i] = crossed ? 1.0f - r : r;
            c.highMod[i] = r;
        }
    }

    // The stereo gains from the sine rotor; without stereo motion they stay at one.
    void pan (Chunk& c, int n) const
    {
        for (int i = 0; i < n; ++i)
            setBandGains (panned ? panLaw.gains (c.sv[i]) : LanePair (1.0), c.direct[i], c.crossed[i]);
    }

    // The bands' Doppler delays, then their four phase shifters (both bands share each
    // stage's coefficient), in place. The delays carry nothing from frame to frame, so their
    // work fits in the time the shifters' chains of dependent operations leave free.
    void delayAndShiftPhase (Chunk& c, int n)
    {
        using Line = ModulatingDelayLine::Kernel<Lanes>;
        auto low = lowLine, high = highLine;
        typename Line::template Taps<chunkLength> lowTaps, highTaps;
        low.readTaps (c.lowMod, lowTaps, n);
        high.readTaps (c.highMod, highTaps, n);

        auto s0 = phase[0], s1 = phase[1], s2 = phase[2], s3 = phase[3];
        for (int i = 0; i < n; ++i)
        {
            Bands x = Line::processBands (low, high, c.bands[i], lowTaps[i], highTaps[i]);
            x = s0.tick (x, Bands (c.phaseCoeff[0][i]));
            x = s1.tick (x, Bands (c.phaseCoeff[1][i]));
            x = s2.tick (x, Bands (c.phaseCoeff[2][i]));
            c.bands[i] = s3.tick (x, Bands (c.phaseCoeff[3][i]));
        }
        lowLine = low;
        highLine = high;
        phase[0] = s0;
        phase[1] = s1;
        phase[2] = s2;
        phase[3] = s3;
    }

    template <typename Channels>
    void mix (Chunk& c, Channels channels, int start, int n)
    {
        const bool resting = wet.rests() && dry.rests() && output.rests();
        if (panned && resting)
            mixBands<true, true> (c, channels, start, n);
        else if (panned)
            mixBands<true, false> (c, channels, start, n);
        else if (resting)
            mixBands<false, true> (c, channels, start, n);
        else
            mixBands<false, false> (c, channels, start, n);
    }

    // Without stereo motion both band gains are one, and a product with one is the value
    // itself, so those products are left out. While the three gains rest, as they do but
    // for a moment after a change, the loop holds them as constants.
    template <bool withGains, bool resting, typename Channels>
    void mixBands (const Chunk& c, Channels channels, int start, int n)
    {
        auto dc = dcOut;
        auto wetGain = wet, dryGain = dry, outputGain = output;
        const auto scale = [] (SmoothVolume::Kernel& gain, Lanes x) {
            if constexpr (resting)
                return gain.applyResting (x);
            else
                return gain.apply (x);
        };
        for (int i = 0; i < n; ++i)
        {
            const Lanes am = c.am[i];
            Lanes low = lowBand (c.bands[i]), high = highBand (c.bands[i]);
            if constexpr (withGains)
            {
                high = high * c.crossed[i];
                low = low * (shifted ? c.crossed[i] : c.direct[i]);
            }
            Lanes out = shifted ? low * (Lanes (1.0) - am) + high * am : low * am + high * am;

            out = dc.highPass (out);
            out = scale (wetGain, out);
            const Lanes dryOut = scale (dryGain, c.dry[i]);
            out = (dryOut + out) * g;
            out = scale (outputGain, out);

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
    BiquadFilter::Kernel<Bands> crossover;
    ModulatingDelayLine::Kernel<Lanes> lowLine, highLine;
    ModulatingAllpassFilter::Kernel<Bands> phase[4];
    OnePole::Kernel<Lanes> dcOut;
    SmoothVolume::Kernel wet, dry, output;
};
