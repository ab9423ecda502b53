// The game's one seeded generator: one seed and one input give one run.
#pragma once

#include <cstdint>

// A sequence of its own, for what is only for show and must not disturb the game's draws.
class RandomStream {
public:
    explicit constexpr RandomStream(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t Next();
    float Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    int Range(int min, int max);

private:
    std::uint64_t state;
};

class Random {
public:
    static void Seed(std::uint64_t seed) { stream = RandomStream{seed}; }

    // 0..1, both included.
    static float Value() { return stream.Value(); }
    // Both ends included.
    static float Range(float min, float max) { return stream.Range(min, max); }
    // `max` is excluded; an empty range gives `min`.
    static int Range(int min, int max) { return stream.Range(min, max); }

private:
    static inline RandomStream stream{1};
};
