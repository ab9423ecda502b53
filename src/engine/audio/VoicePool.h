// Decides which of the mixer's voices an effect gets, so that a hail of shots neither drowns the other effects nor
// piles up into one loud one.
#pragma once

#include <array>
#include <optional>

#include "engine/audio/AudioClip.h"

struct VoiceLimits {
    int voices = 2;          // copies that may sound at once
    float interval = 0.05f;  // least seconds between two starts
};

class VoicePool {
public:
    static constexpr int kSize = 24;

    // Nothing when the effect was started too recently. Otherwise the effect's own oldest voice if it has all it may,
    // or else the voice that is free first.
    std::optional<int> Claim(AudioClip clip, VoiceLimits limits, double now, double length);
    AudioClip ClipOf(int voice) const { return voices[voice].clip; }

private:
    struct Voice {
        AudioClip clip;
        double start = 0;
        double busyUntil = 0;  // a short effect keeps its voice for its interval, as the record of its last start
    };

    std::array<Voice, kSize> voices;
};
