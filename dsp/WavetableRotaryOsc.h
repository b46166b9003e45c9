#pragma once

#include <cstring>

#include "dsp/OscBaseClass.h"

// A rotor oscillator reading a 1024-point table of a raised sinusoid (values 0 to 1) with
// linear interpolation. The cosine and sine rotors differ only in their table.
class WavetableRotaryOsc : public OscBaseClass
{
public:
    static constexpr int tableSize = 1024;

    void calc() override;
    void resetCoeffs() override;
    void resetBuffer() override;

    float getOscSignal() override
    {
        auto k = kernel();
        const float value = k.next();
        storeKernel (k);
        return value;
    }

    // The moving state copied out, so that a loop keeps it in registers rather than in
    // members its output stores might alias. Write back with storeKernel.
    struct Kernel
    {
        const float* table;
        float increment;
        LinearRamp<float, false> glide;
        float glideLengthInverse, readPosition;

        // Where the table is read: the entries either side and the fraction between them.
        struct Point
        {
            int i, j;
            float frac;
        };

        float next() { return valueAt (step()); }

        // This frame's read point; moves on to the next.
        Point step()
        {
            if (! (increment == glide.target))
            {
                glide.target = increment;
                glide.start (glideLengthInverse);
            }
            glide.advance();

            const float p = readPosition;
            const int i = (int) p; // p is never negative, so truncation is floor
            const int j = i < tableSize - 1 ? i + 1 : 0;
            const float frac = p - (float) i;

            float following = p + glide.current;
            if (following >= (float) tableSize)
                following -= (float) tableSize;
            readPosition = following;

            return { i, j, frac };
        }

        float valueAt (Point point) const { return (1.0f - point.frac) * table[point.i] + point.frac * table[point.j]; }

        // Whether the two oscillators move alike, bit for bit, so that one's read points are
        // the other's (the engine's rotors do, differing only in their tables).
        bool movesWith (const Kernel& other) const
        {
            return sameBits (increment, other.increment) && sameBits (glide.target, other.glide.target)
                && sameBits (glide.current, other.glide.current) && sameBits (glide.step, other.glide.step)
                && glide.count == other.glide.count && glide.length == other.glide.length
                && sameBits (glideLengthInverse, other.glideLengthInverse) && sameBits (readPosition, other.readPosition);
        }

        // Takes on the other's motion, as if it had stepped alongside.
        void keepPaceWith (const Kernel& other)
        {
            glide = other.glide;
            readPosition = other.readPosition;
        }

    private:
        static bool sameBits (float a, float b) { return std::memcmp (&a, &b, sizeof (float)) == 0; }
    };

    Kernel kernel() const { return { table, increment, glide, glideLengthInverse, readPosition }; }

    void storeKernel (const Kernel& k)
    {
        glide = k.glide;
        readPosition = k.readPosition;
    }

    float getReadPosition() const { return readPosition; }
    void setReadPosition (float p) { readPosition = p; }
    float tableValue (int i) const { return table[i]; }

protected:
    // x runs over one cycle in single precision; fill receives it for every entry.
    template <typename Function>
    void fillTable (Function&& fill)
    {
        for (int i = 0; i < tableSize; ++i)
        {
            const float x = (float) i * (1.0f / 1024.0f) * 6.2831855f;
            table[i] = fill (x);
        }
    }

private:
    float table[tableSize] {};
    float readPosition = 0.0f;
};
