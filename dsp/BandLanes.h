#pragma once

#include "dsp/LanePair.h"

// The drum and horn bands side by side, so that both bands' delay reads, phase shifters and
// crossover filters cost one instruction per operation: the drum band's lanes first, then
// the horn band's. Each operation is the IEEE double operation on each lane, so every lane
// holds exactly the bits its band computes alone.
//
// One channel gives two band lanes (LanePair: drum, horn). Two channels give four, in one
// of two forms with the same operations: LaneQuad, two SSE2 pairs, for any x86-64
// processor; and WideLaneQuad, one 256-bit vector, which only code compiled for AVX2 may use.

// Four lanes as two SSE2 pairs.
class LaneQuad
{
public:
    LaneQuad() = default;
    LaneQuad (double all) : drum (all), horn (all) {}
    LaneQuad (LanePair drumLanes, LanePair hornLanes) : drum (drumLanes), horn (hornLanes) {}

    LanePair low() const { return drum; }
    LanePair high() const { return horn; }

    friend LaneQuad operator+ (LaneQuad a, LaneQuad b) { return { a.drum + b.drum, a.horn + b.horn }; }
    friend LaneQuad operator- (LaneQuad a, LaneQuad b) { return { a.drum - b.drum, a.horn - b.horn }; }
    friend LaneQuad operator* (LaneQuad a, LaneQuad b) { return { a.drum * b.drum, a.horn * b.horn }; }

private:
    LanePair drum, horn;
};

// A 256-bit vector passed by value has another calling convention with AVX than without;
// these functions are only ever inlined into code compiled for AVX2, so that never matters.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

// Four lanes in one 256-bit vector. Written with the compilers' generic vectors rather than
// AVX intrinsics, so that its inline functions compile in any function, and become single
// AVX instructions where the caller is compiled for AVX2.
class WideLaneQuad
{
public:
    WideLaneQuad() = default;
    WideLaneQuad (double all) : lanes { all, all, all, all } {}
    WideLaneQuad (LanePair drumLanes, LanePair hornLanes)
        : lanes (__builtin_shufflevector ((Half) drumLanes.value(), (Half) hornLanes.value(), 0, 1, 2, 3))
    {
    }

    LanePair low() const { return LanePair ((__m128d) __builtin_shufflevector (lanes, lanes, 0, 1)); }
    LanePair high() const { return LanePair ((__m128d) __builtin_shufflevector (lanes, lanes, 2, 3)); }

    friend WideLaneQuad operator+ (WideLaneQuad a, WideLaneQuad b) { return WideLaneQuad (a.lanes + b.lanes); }
    friend WideLaneQuad operator- (WideLaneQuad a, WideLaneQuad b) { return WideLaneQuad (a.lanes - b.lanes); }
    friend WideLaneQuad operator* (WideLaneQuad a, WideLaneQuad b) { return WideLaneQuad (a.lanes * b.lanes); }

private:
    using Half = double __attribute__ ((vector_size (16)));
    using Vector = double __attribute__ ((vector_size (32)));

    explicit WideLaneQuad (Vector v) : lanes (v) {}

    Vector lanes;
};

#pragma GCC diagnostic pop

// Each form is built from its drum and horn lanes, Bands (drum, horn), and taken apart by
// these.
inline double lowBand (LanePair bands)
{
    return bands.left();
}

inline double highBand (LanePair bands)
{
    return bands.right();
}

template <typename Quad>
LanePair lowBand (Quad bands)
{
    return bands.low();
}

template <typename Quad>
LanePair highBand (Quad bands)
{
    return bands.high();
}
