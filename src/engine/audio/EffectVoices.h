// Adds the sounding effects to the Mixer's output. Their samples stay in mono and 16 bits, a quarter of what the mixing
// library would convert them to, so that all of them can be kept in memory. MixInto runs on the sound device's thread.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <span>

#include "engine/audio/VoicePool.h"

class EffectVoices {
public:
    // The samples must outlive their playing.
    void Start(int voice, std::span<const std::int16_t> samples, float volume);
    void SetVolume(int voice, float volume);
    void StopAll();

    // Left and right samples in turn.
    void MixInto(std::span<float> stereo);

private:
    struct Voice {
        std::span<const std::int16_t> remaining;
        float volume = 0;
    };

    std::mutex mutex;
    std::array<Voice, VoicePool::kSize> voices;
};
