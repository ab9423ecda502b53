// The one looping, streamed music player, reached through Audio::Music(). Its state is the same with and without a
// sound device.
#pragma once

#include "engine/audio/AudioClip.h"

class MusicSource {
public:
    AudioClip Clip() const { return clip; }
    // Assigning another clip stops the music.
    void SetClip(AudioClip newClip);

    // From the start. Nothing happens without a clip.
    void Play();
    void Pause();
    // Goes on from where it was paused, or from the start when it was stopped.
    void Resume();
    // Also lets go of the stream; the clip stays assigned.
    void Stop();
    bool IsPlaying() const { return state == State::Playing; }

    float Volume() const { return volume; }
    // 0 to 1.
    void SetVolume(float newVolume);

private:
    enum class State { Stopped, Playing, Paused };

    AudioClip clip;
    State state = State::Stopped;
    float volume = 1;
};
