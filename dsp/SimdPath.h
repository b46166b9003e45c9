#pragma once

#include <optional>

// The instruction sets the engine's block loop is compiled for. Every path gives the same
// output bits; AVX2 runs the four band lanes of a stereo block in one register.
enum class SimdPath
{
    sse2,
    avx2
};

namespace SimdDispatch
{
// Whether this processor can run the path.
bool isSupported (SimdPath path);

// The path named by the environment variable WHIRLANE_SIMD ("sse2" or "avx2"), if any.
std::optional<SimdPath> requestedPath();

// The path new engines take: the requested one if this processor runs it, otherwise the
// fastest it runs. Worked out once per process.
SimdPath defaultPath();

const char* name (SimdPath path);
} // namespace SimdDispatch
