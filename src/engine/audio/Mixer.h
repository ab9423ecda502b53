// The open sound device: it streams the music and mixes the effects from the WAV files that the build made. Only Audio
// and MusicSource use it, and only while it exists.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/EffectVoices.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/VoicePool.h"

class Mixer {
public:
    // Null while no device is open.
    static Mixer* Current();

    // Throws std::runtime_error when there is no device or no folder of WAV files.
    explicit Mixer(std::filesystem::path waveFolder);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Otherwise each is read when it is first played.
    void LoadAllEffects();
    void PlayEffect(AudioClip clip);
    // Gives every sounding effect its category's present volume.
    void RefreshEffectVolumes();

    void PlayMusic(AudioClip clip);
    void StopMusic();
    void SetMusicPaused(bool paused);
    void SetMusicVolume(float volume);

    void SetSuspended(bool suspended);

private:
    struct Stream;
    struct Effect {
        std::vector<std::int16_t> samples;  // none when the file could not be loaded
        std::string category;
        VoiceLimits limits;
    };

    static void FinishMix(void* mixer, std::uint8_t* bytes, int size);

    const Effect& EffectOf(AudioClip clip);
    std::string WaveFile(AudioClip clip) const;
    void RefreshMusicPause();

    std::filesystem::path waveFolder;
    std::map<std::string, Effect> effects;
    VoicePool voices;
    EffectVoices sounding;
    Limiter limiter;
    std::unique_ptr<Stream> music;
    bool isMusicPaused = false;
    bool isSuspended = false;
};
