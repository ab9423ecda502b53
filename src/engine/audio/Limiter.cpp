#include "engine/audio/Limiter.h"

#include <cmath>

namespace {
constexpr float kRecovery = 1e-4f;  // a sample; about a tenth of a second of stereo
}

void Limiter::Process(std::span<float> samples) {
    for (float& sample : samples) {
        gain += (1 - gain) * kRecovery;
        if (std::abs(sample) * gain > kCeiling) gain = kCeiling / std::abs(sample);
        sample *= gain;
    }
}
