/*
 * Picks the instruction-set path. AVX2 support is asked of the processor once, and an environment
 * variable may request a path by name. defaultPath caches its choice in a function-local static,
 * so a later change to the variable has no effect within the process.
 */
#include "dsp/SimdPath.h"

#include <cstdlib>
#include <cstring>

namespace SimdDispatch
{
bool isSupported (SimdPath path)
{
    // cpu_init first: this may run before the compiler's own start-up code has asked.
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports ("avx2") != 0;
    }();
    // SSE2 is part of x86-64, so it counts as supported on every processor.
    return path == SimdPath::sse2 || avx2;
}

std::optional<SimdPath> requestedPath()
{
    const char* value = std::getenv ("WHIRLANE_SIMD");
    if (value == nullptr)
        return std::nullopt;
    for (const auto path : { SimdPath::sse2, SimdPath::avx2 })
        if (std::strcmp (value, name (path)) == 0)
            return path;
    return std::nullopt;
}

SimdPath defaultPath()
{
    static const SimdPath chosen = [] {
        const auto requested = requestedPath();
        if (requested.has_value() && isSupported (*requested))
            return *requested;
        return isSupported (SimdPath::avx2) ? SimdPath::avx2 : SimdPath::sse2;
    }();
    return chosen;
}

const char* name (SimdPath path)
{
    return path == SimdPath::avx2 ? "avx2" : "sse2";
}
} // namespace SimdDispatch
