#pragma once

// Hosts and files may hand us anything; the program table and the engine only ever see 0..1
// (a NaN becomes 0).
inline float clampNormalised (float value)
{
    return value >= 0.0f ? (value <= 1.0f ? value : 1.0f) : 0.0f;
}
