#pragma once

#include <algorithm>
#include <tuple>
#include <utility>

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
// A Stage does both copies, and its declaration (at the end of the class) is the one place
// that says which engine element(s) a kernel runs: a new stage is that declaration and its
// stage function.
template <typename Lanes, typename Bands>
class WhirlaneSignalPath
{
public:
    // Runs a block through the engine's elements; their state goes back into the engine as
    // the path's stages end.
    template <typename Channels>
    static void run (Whirlane& w, Channels channels, int numSamples)
    {
        WhirlaneSignalPath path (w, Channels::alwaysPanned);
        path.process (channels, numSamples);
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

    WhirlaneSignalPath (Whirlane& w, bool alwaysPanned)
        : engine (w), g (WhirlaneMapping::mixCompensation (w.mix)), target (w.distance + 1e-20f), smoothing (w.distanceCoeff),
          panned (alwaysPanned || w.stereoOn), shifted (w.crossoverShiftOn), panLaw (w.width, w.reverseOn)
    {
        std::copy (w.allpassDepth, w.allpassDepth + 4, depths);
        std::copy (w.allpassOffset, w.allpassOffset + 4, offsets);
    }

private:
    // How a kernel is made from its element(s) and written back into them. A band kernel runs
    // a drum and a horn element of one kind side by side.
    static WavetableRotaryOsc::Kernel load (const WavetableRotaryOsc& osc) { return osc.kernel(); }
    static SmoothVolume::Kernel load (const SmoothVolume& volume) { return volume.kernel(); }
    static OnePole::Kernel<Lanes> load (const OnePole& filter) { return filter.kernel<Lanes>(); }
    static ModulatingDelayLine::Kernel<Lanes> load (const ModulatingDelayLine& line) { return line.kernel<Lanes>(); }
    static float load (float value) { return value; }

    template <typename Element>
    static auto load (const Element& low, const Element& high)
    {
        return Element::template bandKernel<Lanes, Bands> (low, high);
    }

    template <typename Kernel, typename Element>
    static void store (const Kernel& k, Element& element)
    {
        element.storeKernel (k);
    }

    static void store (float k, float& value) { value = k; }

    template <typename Kernel, typename Element>
    static void store (const Kernel& k, Element& low, Element& high)
    {
        Element::storeBandKernel (k, low, high);
    }

    // A kernel made from the engine's element(s) as the path starts a block, and written
    // back into them as the path ends. The stage functions work on local copies of it.
    template <typename... Elements>
    struct Stage
    {
        using Kernel = decltype (load (std::declval<const Elements&>()...));

        // Not explicit: the phase array below is initialised from brace lists.
        Stage (Elements&... e) : kernel (load (e...)), elements (&e...) {}
        ~Stage()
        {
            std::apply ([this] (Elements*... e) { store (kernel, *e...); }, elements);
        }
        Stage (const Stage&) = delete;
        Stage& operator= (const Stage&) = delete;

        Kernel kernel;
        std::tuple<Elements*...> elements;
    };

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
        if (cosine.kernel.movesWith (sine.kernel))
            turnRotorsAndSplitBands<true> (c, channels, start, n);
        else
            turnRotorsAndSplitBands<false> (c, channels, start, n);
    }

    // The rotors, moving alike, share their read points: one steps, both read.
    template <bool alike, typename Channels>
    void turnRotorsAndSplitBands (Chunk& c, Channels channels, int start, int n)
    {
        auto cos = cosine.kernel, sin = sine.kernel;
        auto dc = dcIn.kernel;
        auto split = crossover.kernel;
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
        cosine.kernel = cos;
        sine.kernel = sin;
        dcIn.kernel = dc;
        crossover.kernel = split;
    }

    // The distance glides to its target; a value the glide leaves as it is stays for the
    // whole chunk, which spares the chain of three dependent operations per frame.
    void smoothDistance (Chunk& c, int n)
    {
        const float t = target, k = smoothing;
        float s = smoothed.kernel;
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
        smoothed.kernel = s;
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
        auto low = lowLine.kernel, high = highLine.kernel;
        typename Line::template Taps<chunkLength> lowTaps, highTaps;
        low.readTaps (c.lowMod, lowTaps, n);
        high.readTaps (c.highMod, highTaps, n);

        auto s0 = phase[0].kernel, s1 = phase[1].kernel, s2 = phase[2].kernel, s3 = phase[3].kernel;
        for (int i = 0; i < n; ++i)
        {
            Bands x = Line::processBands (low, high, c.bands[i], lowTaps[i], highTaps[i]);
            x = s0.tick (x, Bands (c.phaseCoeff[0][i]));
            x = s1.tick (x, Bands (c.phaseCoeff[1][i]));
            x = s2.tick (x, Bands (c.phaseCoeff[2][i]));
            c.bands[i] = s3.tick (x, Bands (c.phaseCoeff[3][i]));
        }
        lowLine.kernel = low;
        highLine.kernel = high;
        phase[0].kernel = s0;
        phase[1].kernel = s1;
        phase[2].kernel = s2;
        phase[3].kernel = s3;
    }

    template <typename Channels>
    void mix (Chunk& c, Channels channels, int start, int n)
    {
        const bool resting = wet.kernel.rests() && dry.kernel.rests() && output.kernel.rests();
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
        auto dc = dcOut.kernel;
        auto wetGain = wet.kernel, dryGain = dry.kernel, outputGain = output.kernel;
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
        dcOut.kernel = dc;
        wet.kernel = wetGain;
        dry.kernel = dryGain;
        output.kernel = outputGain;
    }

    Whirlane& engine; // what the stages below are made from and written back to
    const double g;
    const float target;
    const float smoothing;
    const bool panned;
    const bool shifted;
    const WhirlaneMapping::PanLaw panLaw;
    float depths[4], offsets[4];

    // The engine's elements as this block runs them.
    Stage<WavetableCosRotaryOsc> cosine { engine.cosOsc };
    Stage<WavetableSineRotaryOsc> sine { engine.sineOsc };
    Stage<float> smoothed { engine.distanceSmoothed };
    Stage<OnePole> dcIn { engine.inputDcBlock };
    Stage<BiquadFilter, BiquadFilter> crossover { engine.lowSplit, engine.highSplit };
    Stage<ModulatingDelayLine> lowLine { engine.lowDelay }, highLine { engine.highDelay };
    Stage<ModulatingAllpassFilter, ModulatingAllpassFilter> phase[4] { { engine.allpass[0], engine.allpass[4] },
                                                                       { engine.allpass[1], engine.allpass[5] },
                                                                       { engine.allpass[2], engine.allpass[6] },
                                                                       { engine.allpass[3], engine.allpass[7] } };
    Stage<OnePole> dcOut { engine.outputDcBlock };
    Stage<SmoothVolume> wet { engine.wetVolume }, dry { engine.dryVolume }, output { engine.outputVolume };
};
