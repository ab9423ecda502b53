/*
 * Picks voices purely by the times recorded at earlier claims; nothing reports back when a sound
 * ends.
 */
#include "engine/audio/VoicePool.h"

#include <algorithm>

std::optional<int> VoicePool::Claim(AudioClip clip, VoiceLimits limits, double now, double length) {
    Voice* oldest = nullptr;
    int sounding = 0;
    for (Voice& voice : voices) {
        if (voice.clip != clip || voice.busyUntil <= now) continue;
        if (now - voice.start < limits.interval) return std::nullopt;
        ++sounding;
        if (!oldest || voice.start < oldest->start) oldest = &voice;
    }
    const bool isAtLimit = oldest && sounding >= limits.voices;
    // When none is free, the smallest busyUntil belongs to the voice nearest its end, which is cut
    // off.
    Voice& chosen = isAtLimit ? *oldest : *std::ranges::min_element(voices, {}, &Voice::busyUntil);
    chosen = {clip, now, now + std::max<double>(length, limits.interval)};
    return static_cast<int>(&chosen - voices.data());
}
