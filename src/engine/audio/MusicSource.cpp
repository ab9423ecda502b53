/*
 * Records the clip, state and volume first, then passes the change to the current Mixer if there
 * is one. Play sends the volume again, so that one set without a mixer still counts.
 */
#include "engine/audio/MusicSource.h"

#include <algorithm>

#include "engine/audio/Mixer.h"

void MusicSource::SetClip(AudioClip newClip) {
    if (newClip != clip) Stop();
    clip = newClip;
}

void MusicSource::Play() {
    if (!clip) return;
    state = State::Playing;
    if (Mixer* mixer = Mixer::Current()) {
        mixer->SetMusicVolume(volume);
        mixer->PlayMusic(clip);
    }
}

void MusicSource::Pause() {
    if (state != State::Playing) return;
    state = State::Paused;
    if (Mixer* mixer = Mixer::Current()) mixer->SetMusicPaused(true);
}

void MusicSource::Resume() {
    // Stopping freed the stream, so there is nothing to unpause.
    if (state == State::Stopped) return Play();
    state = State::Playing;
    if (Mixer* mixer = Mixer::Current()) mixer->SetMusicPaused(false);
}

void MusicSource::Stop() {
    state = State::Stopped;
    if (Mixer* mixer = Mixer::Current()) mixer->StopMusic();
}

void MusicSource::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.f, 1.f);
    if (Mixer* mixer = Mixer::Current()) mixer->SetMusicVolume(volume);
}
