#pragma once

#include <cstdint>

// A small generator whose sequence is fixed by its seed on every platform and library
// (the standard distributions are not), so a --seed always builds the same farm.
class FarmRandom {
public:
    explicit FarmRandom(uint64_t seed)
        : m_state(seed)
    {
    }

    // Several seeds folded into one, so each server and each player gets its own stream.
    static uint64_t mix(uint64_t a, uint64_t b, uint64_t c = 0)
    {
        FarmRandom r(a ^ (b * 0x9E3779B97F4A7C15ull) ^ (c * 0xC2B2AE3D27D4EB4Full));
        return r.next();
    }

    uint64_t next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // 0 to bound - 1; bound must be positive.
    int below(int bound) { return static_cast<int>(next() % static_cast<uint64_t>(bound)); }

    // True in about `percent` cases out of a hundred.
    bool chance(int percent) { return below(100) < percent; }

    template<typename T, int N> const T &pick(const T (&items)[N]) { return items[below(N)]; }

private:
    uint64_t m_state;
};
