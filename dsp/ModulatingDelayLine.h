#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "dsp/DspBase.h"
#include "dsp/BandLanes.h"
#include "dsp/LinearRamp.h"

// Two-channel delay whose read point follows a per-sample modulation value: base delay plus
// sweep width times the modulation, in ms, read with linear interpolation. Both settings glide.
class ModulatingDelayLine final : public DspBase
{
public:
    void setSampleRate (float rate) override;
    void resetBuffer() override;
    void resetCoeffs() override;
    void calc() override;

    void setDelay (float ms);
    void setSweepWidth (float ms);
    void calcSweepWidth();
    void forceCalcParams();

    float getDelay() const { return delayGlide.target; }
    float getSweepWidth() const { return sweepGlide.target; }
    float getCurrentSweepWidth() const { return sweepGlide.current; }
    int getBufferLength() const { return bufferLength; }
    int getWriteIndex() const { return writeIndex; }

    void process (double& x, double& out, float mod)
    {
        auto k = kernel<double>();
        x = out = k.process (x, mod);
        storeKernel (k);
    }

    void process (double& left, double& right, double& outLeft, double& outRight, float modLeft, float modRight)
    {
        auto k = kernel<LanePair>();
        k.advanceGlides();
        k.write (LanePair (left, right));
        left = outLeft = k.readChannel (0, modLeft);
        right = outRight = k.readChannel (1, modRight);
        k.advanceWrite();
        storeKernel (k);
    }

    // Both settings glide linearly and end exactly on their targets.
    using Glide = LinearRamp<float, true>;

    // The glides and write point copied out, so that a loop keeps them in registers rather
    // than in members its buffer stores might alias. Lanes: double for the left channel
    // alone, LanePair for both read at one point. Write back with storeKernel.
    template <typename Lanes>
    struct Kernel
    {
        Glide delay, sweep;
        double* frames;
        int length;
        int writeIndex;
        float sampleRate;

        Lanes process (Lanes x, float mod)
        {
            advanceGlides();
            write (x);
            const Lanes y = read (mod);
            advanceWrite();
            return y;
        }

        void advanceGlides()
        {
            delay.advance();
            sweep.advance();
        }

        void write (Lanes x) { storeLanes (frames + 2 * writeIndex, x); }

        Lanes read (float mod) const
        {
            const Tap t = tap (mod);
            return Lanes (t.frac) * load (t.j) + Lanes (1.0 - t.frac) * load (t.i);
        }

        // Where a frame reads: the frames either side of its read point and the fraction
        // of the way between them.
        struct Tap
        {
            int i, j;
            double frac;
        };

        // The taps of up to maxFrames frames, each list in its own array so that a loop
        // over the frames runs several per instruction.
        template <int maxFrames>
        struct Taps
        {
            int i[maxFrames], j[maxFrames];
            double frac[maxFrames];

            Tap operator[] (int k) const { return { i[k], j[k], frac[k] }; }
        };

        // The taps of the next n frames, each advancing the glides as process does.
        template <int maxFrames>
        void readTaps (const float* mod, Taps<maxFrames>& taps, int n)
        {
            float positions[maxFrames];
            readPositions (mod, positions, n);
            if (tapsInside (positions, taps, n))
                return;
            for (int k = 0; k < n; ++k)
            {
                const Tap t = tapAt (positions[k]);
                taps.i[k] = t.i;
                taps.j[k] = t.j;
                taps.frac[k] = t.frac;
            }
        }

        // The drum and horn lines side by side in band lanes (dsp/BandLanes.h), each at its
        // tap from readTaps: each line writes its band's lanes and reads at its own point,
        // as process does.
        template <typename Bands>
        static Bands processBands (Kernel& low, Kernel& high, Bands x, Tap l, Tap h)
        {
            low.write (lowBand (x));
            high.write (highBand (x));
            const Bands frac (Lanes (l.frac), Lanes (h.frac));
            const Bands y = frac * Bands (low.load (l.j), high.load (h.j)) + (Bands (1.0) - frac) * Bands (low.load (l.i), high.load (h.i));
            low.advanceWrite();
            high.advanceWrite();
            return y;
        }

        double readChannel (int channel, float mod) const
        {
            const Tap t = tap (mod);
            return t.frac * frames[2 * t.j + channel] + (1.0 - t.frac) * frames[2 * t.i + channel];
        }

        void advanceWrite()
        {
            if (++writeIndex >= length)
                writeIndex = 0;
        }

    private:
        Lanes load (int frame) const { return loadLanes<Lanes> (frames + 2 * frame); }

        // The read points of the next n frames before they wrap. While both glides rest, as
        // they do but for a moment after a change, the loop holds no glide step.
        void readPositions (const float* mod, float* positions, int n)
        {
            if (delay.count >= delay.length && sweep.count >= sweep.length)
            {
                const float sweepNow = sweep.current, delayNow = delay.current;
                for (int i = 0; i < n; ++i)
                    positions[i] = position (sweepNow, delayNow, mod[i], writeIndexAfter (i));
            }
            else
            {
                for (int i = 0; i < n; ++i)
                {
                    advanceGlides();
                    positions[i] = position (sweep.current, delay.current, mod[i], writeIndexAfter (i));
                }
            }
        }

        // tapAt for every frame, without a branch, as long as every read point lies at most
        // one buffer behind the write point, as it does in use; false when one does not.
        // A position is never -0 (its last operation adds a write index, +0 or more), so the
        // sign bit tells a position that wraps, and the bits of a float from +0 up compare as
        // their values do: one unsigned comparison tells a point inside the buffer.
        template <int maxFrames>
        bool tapsInside (const float* positions, Taps<maxFrames>& taps, int n) const
        {
            const float bufferEnd = (float) length;
            const uint32_t endBits = floatBits (bufferEnd);
            uint32_t outside = 0;
            for (int k = 0; k < n; ++k)
            {
                const float p = positions[k];
                const float wrapped = p + (float) (int) (floatBits (p) >> 31) * bufferEnd;
                outside |= (uint32_t) (floatBits (wrapped) >= endBits);
                const int i = (int) wrapped;
                taps.i[k] = i;
                taps.j[k] = i + 1 < length ? i + 1 : 0;
                taps.frac[k] = (double) (wrapped - (float) i);
            }
            return outside == 0;
        }

        static uint32_t floatBits (float x)
        {
            uint32_t bits;
            std::memcpy (&bits, &x, sizeof (bits));
            return bits;
        }

        Tap tap (float mod) const { return tapAt (position (sweep.current, delay.current, mod, writeIndex)); }

        // The write point i frames on, for i short of the buffer's length.
        int writeIndexAfter (int i) const
        {
            const int index = writeIndex + i;
            return index >= length ? index - length : index;
        }

        // The read point before it wraps to the buffer.
        float position (float sweepNow, float delayNow, float mod, int index) const
        {
            return (sweepNow * mod + delayNow) * (-0.001f) * sampleRate + (float) index;
        }

        Tap tapAt (float p) const
        {
            const float bufferEnd = (float) length;
            if (p < 0.0f)
                p += bufferEnd;

            // Inside the buffer, as it always is in use, fmod changes nothing and floor is
            // truncation: one test for both.
            int i;
            if (p >= 0.0f && p < bufferEnd)
            {
                i = (int) p;
            }
            else
            {
                p = wrapToBuffer (p, bufferEnd);
                i = floorToInt (p);
            }
            const int j = i + 1 < length ? i + 1 : 0;
            return { i, j, (double) (p - (float) i) };
        }
    };

    template <typename Lanes>
    Kernel<Lanes> kernel() const
    {
        return { delayGlide, sweepGlide, frames.get(), bufferLength, writeIndex, sampleRate };
    }

    template <typename Lanes>
    void storeKernel (const Kernel<Lanes>& k)
    {
        delayGlide = k.delay;
        sweepGlide = k.sweep;
        writeIndex = k.writeIndex;
    }

private:
    // fmod (p, length) without the library call in the cases that occur: a read point at
    // most one buffer behind the write point lands in [0, 2 length) after the wrap, and for
    // p in [length, 2 length) the difference p - length is exact (Sterbenz), as fmod's is.
    static float wrapToBuffer (float p, float length)
    {
        if (p >= 0.0f && p < length)
            return p;
        if (p >= length && p < 2.0f * length)
            return p - length;
        return std::fmod (p, length);
    }

    // Truncation is floor for the non-negative positions that occur, and much cheaper.
    static int floorToInt (float p) { return p >= 0.0f ? (int) p : (int) std::floor (p); }

    void clearBuffers();

    float maxDelay = 2000.0f;
    float bufferTime = 2110.0f;
    float maxSweepWidth = 100.0f;
    Glide delayGlide, sweepGlide;
    std::unique_ptr<double[]> frames; // left and right interleaved, one pair per sample
    int bufferLength = 0;
    int writeIndex = 0;
};
