/*
 * Plays mono samples through a fixed set of voices, each a span that shrinks from the front as it
 * is mixed. One mutex guards them all, since mixing has its own thread.
 */
#include "engine/audio/EffectVoices.h"

#include <algorithm>

namespace {

constexpr float kFullScale = 32768;

}  // namespace

void EffectVoices::Start(int voice, std::span<const std::int16_t> samples, float volume) {
    const std::lock_guard lock(mutex);
    voices[voice] = {samples, volume};
}

void EffectVoices::SetVolume(int voice, float volume) {
    const std::lock_guard lock(mutex);
    voices[voice].volume = volume;
}

void EffectVoices::StopAll() {
    const std::lock_guard lock(mutex);
    voices = {};
}

void EffectVoices::MixInto(std::span<float> stereo) {
    const std::lock_guard lock(mutex);
    for (Voice& voice : voices) {
        // Two floats make a frame: a buffer of 2048 takes at most 1024 samples. An ended voice has
        // none remaining.
        const std::size_t count = std::min(voice.remaining.size(), stereo.size() / 2);
        const float gain = voice.volume / kFullScale;
        for (std::size_t i = 0; i < count; ++i) {
            const float sample = voice.remaining[i] * gain;
            stereo[2 * i] += sample;
            stereo[2 * i + 1] += sample;
        }
        voice.remaining = voice.remaining.subspan(count);
    }
}
