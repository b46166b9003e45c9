// LanePair's float output against the plain casts of its lanes, bit for bit: the engine
// writes every output sample through it.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>
#include <juce_audio_basics/juce_audio_basics.h>

#include "dsp/LanePair.h"

namespace
{
uint32_t bitsOf (float x)
{
    uint32_t bits;
    std::memcpy (&bits, &x, sizeof (bits));
    return bits;
}

// Each pair's lanes differ, so that swapped lanes show.
constexpr double pairs[][2] = {
    { 1.0 / 3.0, -0.1 },
    { 1.0 + 0x1p-24, 1.0 + 0x1.8p-23 }, // halfway: ties to even, down and up
    { 3.4028235677973366e38, -1e39 },   // rounds to the largest float; overflows
    { 1e-40, -1e-46 },                  // a subnormal float; underflows to -0
    { -0.0, std::numeric_limits<double>::infinity() },
    { std::numeric_limits<double>::quiet_NaN(), 0.5 },
};

void expectCasts()
{
    for (const auto& pair : pairs)
    {
        // Read at run time, so that the casts round under the present MXCSR rather than
        // being folded by the compiler.
        const volatile double* runtime = pair;
        const double a = runtime[0], b = runtime[1];
        float left = 7.0f, right = 7.0f;
        LanePair (a, b).storeFloats (left, right);
        EXPECT_EQ (bitsOf (left), bitsOf ((float) a)) << a;
        EXPECT_EQ (bitsOf (right), bitsOf ((float) b)) << b;
    }
}
} // namespace

TEST (LanePair, StoreFloatsRoundsEachLaneAsACast)
{
    expectCasts();
}

// The plug-in processes with denormals flushed.
TEST (LanePair, StoreFloatsRoundsEachLaneAsACastWithDenormalsFlushed)
{
    juce::ScopedNoDenormals noDenormals;
    expectCasts();
}
