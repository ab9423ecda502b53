/*
 * Range draws from Next, so equal states give equal sequences.
 */
#include "engine/core/Random.h"

// SplitMix64: small, and the same on every standard library.
std::uint64_t RandomStream::Next() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, which could overflow an int. Range(3, 7) has span 4 and gives 3
    // to 6.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}
