/*
 * Opens the device and splits the work between two threads. Calls from the game load samples,
 * claim voices and steer the library's music; FinishMix runs on the mixing thread once the music
 * is in the buffer, adds the effects and limits the sum. Loaded effects stay in a map by clip
 * path, and the sounding voices point into their samples.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/core/Loads.h"
#include "engine/core/Log.h"
#include "engine/data/Reader.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kLoopForever = -1;
constexpr char kDefaultCategory[] = "SFX";

Mixer* current = nullptr;

// Rounds to the library's whole steps: 0.5 of 128 gives 64.
int MixerVolume(float volume) { return std::lround(volume * MIX_MAX_VOLUME); }

// None unless the file is in the form that the synthesiser gives effects.
std::vector<std::int16_t> ReadEffect(const std::string& file) {
    SDL_AudioSpec form;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &form, &bytes, &size)) return {};
    // Frees SDL's buffer on each return below; the caller gets a copy of the samples.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (form.format != AUDIO_S16SYS || form.channels != 1 || form.freq != kSampleRate) {
        // Mix_GetError reads the same text as SDL_GetError, so EffectOf logs this reason.
        SDL_SetError("it is not 16-bit mono at %d Hz", kSampleRate);
        return {};
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    return {samples, samples + size / sizeof(std::int16_t)};
}

}  // namespace

struct Mixer::Stream {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> file{nullptr, Mix_FreeMusic};
};

Mixer* Mixer::Current() { return current; }

Mixer::Mixer(std::filesystem::path waveFolder) : waveFolder(std::move(waveFolder)), music(std::make_unique<Stream>()) {
    if (!std::filesystem::is_directory(this->waveFolder)) {
        throw std::runtime_error("there is no folder " + this->waveFolder.string());
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    // Floats add up without saturating, which leaves the limiter a whole signal to work on.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
        // Copied before the shutdown, which could change the error text. A throwing constructor
        // gets no destructor call, so the subsystem is closed here.
        const std::string problem = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(problem);
    }
    Mix_SetPostMix(FinishMix, this);
    current = this;
}

Mixer::~Mixer() {
    current = nullptr;
    // The music has to be freed while the library is still open.
    StopMusic();
    // Only now: the mixer's thread may write another buffer at any moment, and it must not go out unlimited.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::FinishMix(void* mixer, std::uint8_t* bytes, int size) {
    // The size is in bytes: 8192 of them are 2048 floats, or 1024 stereo frames. The limiter comes
    // last because it has to see the effects as well.
    const std::span mix(reinterpret_cast<float*>(bytes), size / sizeof(float));
    static_cast<Mixer*>(mixer)->sounding.MixInto(mix);
    static_cast<Mixer*>(mixer)->limiter.Process(mix);
}

std::string Mixer::WaveFile(AudioClip clip) const { return waveFolder / (clip.Path() + ".wav"); }

const Mixer::Effect& Mixer::EffectOf(AudioClip clip) {
    // The entry stays even if loading fails, so a missing file is logged once and not tried again.
    // A std::map doesn't move its entries when others are added, which keeps the returned
    // reference and the voices' spans valid.
    const auto [entry, isNew] = effects.try_emplace(clip.Path(), Effect{.category = kDefaultCategory});
    Effect& effect = entry->second;
    if (!isNew) return effect;

    if (const DataNode* playback = Resources::Document("Audio", clip.Path()).Find("playback")) {
        effect.category = playback->Get("category", effect.category);
        effect.limits.voices = playback->Get("voices", effect.limits.voices);
        effect.limits.interval = playback->Get("interval", effect.limits.interval);
    }
    Loads::Note("sound", clip.Path());
    effect.samples = ReadEffect(WaveFile(clip));
    if (effect.samples.empty()) Log::Error("Cannot load {}: {}", WaveFile(clip), Mix_GetError());
    return effect;
}

void Mixer::LoadAllEffects() {
    for (const std::string& name : Resources::List("Audio/Sounds")) EffectOf(AudioClip::FindSound(name));
}

void Mixer::PlayEffect(AudioClip clip) {
    // Loads the effect even while suspended, though it is then not played.
    const Effect& effect = EffectOf(clip);
    if (isSuspended || effect.samples.empty()) return;
    const double now = SDL_GetTicks64() / 1000.0;
    // The length is in seconds, like the time: 22050 samples last 0.5.
    const std::optional<int> voice =
        voices.Claim(clip, effect.limits, now, double(effect.samples.size()) / kSampleRate);
    if (voice) sounding.Start(*voice, effect.samples, Audio::CategoryVolume(effect.category));
}

void Mixer::RefreshEffectVolumes() {
    for (int voice = 0; voice < VoicePool::kSize; ++voice) {
        const AudioClip clip = voices.ClipOf(voice);
        if (clip) sounding.SetVolume(voice, Audio::CategoryVolume(EffectOf(clip).category));
    }
}

void Mixer::PlayMusic(AudioClip clip) {
    // The new file is loaded before reset frees the old one, which also halts the old music.
    music->file.reset(Mix_LoadMUS(WaveFile(clip).c_str()));
    if (!music->file || Mix_PlayMusic(music->file.get(), kLoopForever) != 0) {
        Log::Error("Cannot play {}: {}", WaveFile(clip), Mix_GetError());
    }
    // Lifts a pause left from the music before; during a suspension the new music is paused at
    // once instead.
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
    // Effects are dropped for good, while music is only paused and goes on afterwards unless it
    // was also paused by itself.
    if (suspended) sounding.StopAll();
    RefreshMusicPause();
}

void Mixer::RefreshMusicPause() {
    if (isMusicPaused || isSuspended) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}
