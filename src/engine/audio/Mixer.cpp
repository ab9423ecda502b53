#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/data/Reader.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr double kBytesPerSecond = kSampleRate * kChannels * sizeof(float);
constexpr int kLoopForever = -1;
constexpr int kAllVoices = -1;
constexpr char kDefaultCategory[] = "SFX";

Mixer* current = nullptr;

// Beside the program in a build folder, and under share/ once installed.
std::filesystem::path FindWaveFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path programFolder = base ? base.get() : ".";
    for (const char* place : {"Audio", "../share/tessarine/Audio"}) {
        if (std::filesystem::is_directory(programFolder / place)) return programFolder / place;
    }
    throw std::runtime_error("there is no folder " + (programFolder / "Audio").string());
}

int MixerVolume(float volume) { return std::lround(volume * MIX_MAX_VOLUME); }

void LimitMix(void* limiter, Uint8* bytes, int size) {
    static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

struct Mixer::Stream {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> file{nullptr, Mix_FreeMusic};
};

Mixer* Mixer::Current() { return current; }

Mixer::Mixer() : waveFolder(FindWaveFolder()), music(std::make_unique<Stream>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    // Floats add up without saturating, which leaves the limiter a whole signal to work on.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
        const std::string problem = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(problem);
    }
    Mix_AllocateChannels(VoicePool::kSize);
    Mix_SetPostMix(LimitMix, &limiter);
    current = this;
}

Mixer::~Mixer() {
    current = nullptr;
    StopMusic();
    effects.clear();
    // Only now: the mixer's thread may write another buffer at any moment, and it must not go out unlimited.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string Mixer::WaveFile(AudioClip clip) const { return waveFolder / (clip.Path() + ".wav"); }

const Mixer::Effect& Mixer::EffectOf(AudioClip clip) {
    const auto [entry, isNew] = effects.try_emplace(clip.Path(), Effect{.category = kDefaultCategory});
    Effect& effect = entry->second;
    if (!isNew) return effect;

    if (const DataNode* playback = Resources::Document("Audio", clip.Path()).Find("playback")) {
        effect.category = playback->Get("category", effect.category);
        effect.limits.voices = playback->Get("voices", effect.limits.voices);
        effect.limits.interval = playback->Get("interval", effect.limits.interval);
    }
    effect.samples.reset(Mix_LoadWAV(WaveFile(clip).c_str()), Mix_FreeChunk);
    if (!effect.samples) Log::Error("Cannot load {}: {}", WaveFile(clip), Mix_GetError());
    return effect;
}

void Mixer::PlayEffect(AudioClip clip) {
    const Effect& effect = EffectOf(clip);
    if (isSuspended || !effect.samples) return;
    const double now = SDL_GetTicks64() / 1000.0;
    const std::optional<int> voice = voices.Claim(clip, effect.limits, now, effect.samples->alen / kBytesPerSecond);
    if (!voice) return;
    Mix_Volume(*voice, MixerVolume(Audio::CategoryVolume(effect.category)));
    Mix_PlayChannel(*voice, effect.samples.get(), 0);
}

void Mixer::RefreshEffectVolumes() {
    for (int voice = 0; voice < VoicePool::kSize; ++voice) {
        const AudioClip clip = voices.ClipOf(voice);
        if (clip) Mix_Volume(voice, MixerVolume(Audio::CategoryVolume(EffectOf(clip).category)));
    }
}

void Mixer::PlayMusic(AudioClip clip) {
    music->file.reset(Mix_LoadMUS(WaveFile(clip).c_str()));
    if (!music->file || Mix_PlayMusic(music->file.get(), kLoopForever) != 0) {
        Log::Error("Cannot play {}: {}", WaveFile(clip), Mix_GetError());
    }
    SetMusicPaused(false);
}

void Mixer::StopMusic() { music->file.reset(); }

void Mixer::SetMusicPaused(bool paused) {
    isMusicPaused = paused;
    RefreshMusicPause();
}

void Mixer::SetMusicVolume(float volume) { Mix_VolumeMusic(MixerVolume(volume)); }

void Mixer::SetSuspended(bool suspended) {
    isSuspended = suspended;
    if (suspended) Mix_HaltChannel(kAllVoices);
    RefreshMusicPause();
}

void Mixer::RefreshMusicPause() {
    if (isMusicPaused || isSuspended) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}
