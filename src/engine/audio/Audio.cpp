/*
 * Forwards calls to the mixer while there is one, and keeps the music source, category volumes and
 * play counts apart from it, so that they outlast Close and work with no device.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace {

MusicSource music;
std::unique_ptr<Mixer> mixer;
std::map<std::string, float, std::less<>> categoryVolumes;
std::map<std::string, int, std::less<>> playCounts;

}  // namespace

bool Audio::Open(const std::filesystem::path& waveFolder) {
    if (mixer) return true;
    try {
        mixer = std::make_unique<Mixer>(waveFolder);
    } catch (const std::runtime_error& error) {
        Log::Warning("Playing without sound: {}", error.what());
        return false;
    }
    // Music asked for before there was a mixer is started again now that one exists.
    if (music.IsPlaying()) music.Play();
    return true;
}

void Audio::Close() { mixer.reset(); }

void Audio::SetSuspended(bool suspended) {
    if (mixer) mixer->SetSuspended(suspended);
}

MusicSource& Audio::Music() { return music; }

void Audio::Play(AudioClip clip) {
    if (!clip) return;
    // Must come before the check for a mixer, or plays without a device would go uncounted.
    ++playCounts[clip.Name()];
    if (mixer) mixer->PlayEffect(clip);
}

void Audio::Play(std::string_view name) {
    const AudioClip clip = AudioClip::FindSound(name);
    // An empty name passes silently, as it stands for no sound.
    if (!clip && !name.empty()) Log::Error("There is no sound '{}'", name);
    Play(clip);
}

int Audio::PlayCount(std::string_view name) {
    const auto found = playCounts.find(name);
    return found == playCounts.end() ? 0 : found->second;
}

void Audio::SetCategoryVolume(std::string_view category, float volume) {
    categoryVolumes[std::string(category)] = std::clamp(volume, 0.f, 1.f);
    if (mixer) mixer->RefreshEffectVolumes();
}

float Audio::CategoryVolume(std::string_view category) {
    const auto found = categoryVolumes.find(category);
    return found == categoryVolumes.end() ? 1 : found->second;
}
