/*
 * Plays music and effects through one object that is made on first use and reads the stored
 * switches as it wakes. Music calls act on the engine's single music source, whose volume is
 * recomputed whenever volumeMusic or musicScale changes. Effects share one category volume and are
 * checked against the switch and the mute flag as they start. Fades are routines on the same
 * object that feed a volume setter once a frame.
 */
#include "core/audio/AudioManager.h"

#include <cmath>

#include "core/audio/AudioSettingFile.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(AudioManager);

namespace {

constexpr const char* kEffectCategory = "SFX";

void SetEffectVolume(float volume) { Audio::SetCategoryVolume(kEffectCategory, volume); }

Routine Fade(float duration, float from, float to, void (*apply)(float)) {
    for (float timer = 0; timer < duration;) {
        apply(std::lerp(from, to, timer / duration));
        timer += Time::Delta();
        co_await NextFrame();
    }
    // Lands exactly on the target however the frames fell. With a duration of zero this is the
    // only step.
    apply(to);
}

// Asked only when an effect starts, so switching sound off does not cut one that is already
// playing.
bool EffectsAreHeard() { return AudioManager::IsEnableSound() && !AudioManager::IsMuteSound(); }

}  // namespace

AudioManager& AudioManager::Instance() { return InstanceOnDemand("AudioManager"); }

void AudioManager::OnWake() {
    AudioSettingFile::Load(*this);
    // Loading brings back only the two switches, so the volumes applied here are the members' own
    // values.
    RefreshMusicVolume();
    SetEffectVolume(volumeSound);
}

void AudioManager::OnDestroy() { Audio::Music().SetClip({}); }

void AudioManager::PlayMusic(AudioClip clip, float volumeScale) {
    MusicSource& music = Audio::Music();
    // A track that goes on also keeps its scale, so a different volumeScale is ignored here.
    if (music.Clip() == clip && music.IsPlaying()) return;
    SetMusicScale(volumeScale);
    music.SetClip(clip);
    RestartMusic();
}

void AudioManager::PlayMusic(std::string_view path, float volumeScale) {
    PlayMusic(AudioClip::FindMusic(path), volumeScale);
}

void AudioManager::StopMusic(bool isRemoveClip) {
    Audio::Music().Stop();
    if (isRemoveClip) Audio::Music().SetClip({});
}

void AudioManager::PauseMusic() { Audio::Music().Pause(); }

void AudioManager::ResumeMusic() {
    if (IsEnableMusic() && !Audio::Music().IsPlaying()) Audio::Music().Resume();
}

void AudioManager::RestartMusic() {
    if (IsEnableMusic()) Audio::Music().Play();
}

void AudioManager::PlaySound(AudioClip clip) {
    if (EffectsAreHeard()) Audio::Play(clip);
}

void AudioManager::PlaySound(std::string_view name) {
    if (EffectsAreHeard()) Audio::Play(name);
}

void AudioManager::SetEnableMusic(bool value) {
    Instance().isEnableMusic = value;
    if (value) {
        ResumeMusic();
    } else {
        PauseMusic();
    }
    AudioSettingFile::Save(Instance());
}

void AudioManager::SetEnableSound(bool value) {
    Instance().isEnableSound = value;
    AudioSettingFile::Save(Instance());
}

void AudioManager::SetVolumeMusic(float value) {
    Instance().volumeMusic = value;
    Instance().RefreshMusicVolume();
}

void AudioManager::SetMusicScale(float value) {
    Instance().musicScale = value;
    Instance().RefreshMusicVolume();
}

void AudioManager::ResetSoundVolume() { SetEffectVolume(VolumeSound()); }

RoutineHandle AudioManager::FadeMusic(float duration, float toVolume, std::optional<float> fromVolume) {
    // Fades through SetVolumeMusic, so volumeMusic itself changes and keeps the final value.
    return Instance().StartRoutine(Fade(duration, fromVolume.value_or(VolumeMusic()), toVolume, SetVolumeMusic));
}

RoutineHandle AudioManager::FadeSound(float duration, float toVolumeScale, std::optional<float> fromVolumeScale) {
    const float fullVolume = VolumeSound();
    // With volumeSound at 0.7 and the music's volume at 0.5, a fade to 0 starts at 0.35. Only the
    // category volume moves; volumeSound stays at 0.7, which lets ResetSoundVolume bring the level
    // back.
    const float from = fullVolume * fromVolumeScale.value_or(Audio::Music().Volume());
    return Instance().StartRoutine(Fade(duration, from, fullVolume * toVolumeScale, SetEffectVolume));
}

// A volumeMusic of 0.5 and a track scale of 0.8 give 0.4.
void AudioManager::RefreshMusicVolume() const { Audio::Music().SetVolume(musicScale * volumeMusic); }
