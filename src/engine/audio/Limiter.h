// Turns the final mix down for as long as it would clip, and lets it back up smoothly. Runs on the mixer's thread.
#pragma once

#include <span>

class Limiter {
public:
    static constexpr float kCeiling = 0.95f;

    void Process(std::span<float> samples);

private:
    float gain = 1;
};
