// The game's way to music and sound effects, under the player's two switches. Music goes on across scenes, and each
// scene chooses its own track. The object behind it is made on first use and runs the fades.
#pragma once

#include <optional>
#include <string_view>

#include "core/Singleton.h"
#include "engine/audio/AudioClip.h"

class AudioManager : public Component, private Singleton<AudioManager> {
    COMPONENT(AudioManager, Component)

public:
    static constexpr const char* GetGoldSound = "ui_get_coin";
    static constexpr const char* GetDiamondSound = "ui_get_diamond";
    static constexpr const char* GetEnergySound = "ui_get_diamond";
    static constexpr const char* ConsumeGoldSound = "ui_shop_coin";
    static constexpr const char* ConsumeDiamondSound = "ui_shop_diamond";

    static AudioManager& Instance();

    // The track that is already playing goes on. With music switched off the track is only remembered.
    static void PlayMusic(AudioClip clip, float volumeScale = 1);
    static void PlayMusic(std::string_view path, float volumeScale = 1);
    static void StopMusic(bool isRemoveClip = false);
    static void PauseMusic();
    static void ResumeMusic();
    static void RestartMusic();

    // An effect's level is set in its recipe.
    static void PlaySound(AudioClip clip);
    static void PlaySound(std::string_view name);
    static void PlayGetGoldSound() { PlaySound(GetGoldSound); }
    static void PlayGetDiamondSound() { PlaySound(GetDiamondSound); }
    static void PlayGetEnergySound() { PlaySound(GetEnergySound); }
    static void PlayConsumeGoldSound() { PlaySound(ConsumeGoldSound); }
    static void PlayConsumeDiamondSound() { PlaySound(ConsumeDiamondSound); }

    // The player's switches, stored at once.
    static bool IsEnableMusic() { return Instance().isEnableMusic; }
    static void SetEnableMusic(bool value);
    static bool IsEnableSound() { return Instance().isEnableSound; }
    static void SetEnableSound(bool value);

    // Holds effects back during a scene change.
    static bool IsMuteSound() { return Instance().isMuteSound; }
    static void SetMuteSound(bool value) { Instance().isMuteSound = value; }

    // The music plays at VolumeMusic times the track's MusicScale.
    static float VolumeMusic() { return Instance().volumeMusic; }
    static void SetVolumeMusic(float value);
    static float MusicScale() { return Instance().musicScale; }
    static void SetMusicScale(float value);
    // Takes effect with the next fade or ResetSoundVolume.
    static float VolumeSound() { return Instance().volumeSound; }
    static void SetVolumeSound(float value) { Instance().volumeSound = value; }
    static void ResetSoundVolume();

    // In game time. Both start from the music's present volume unless told otherwise, and neither stops an earlier
    // fade.
    static RoutineHandle FadeMusic(float duration, float toVolume, std::optional<float> fromVolume = {});
    static RoutineHandle FadeSound(float duration, float toVolumeScale, std::optional<float> fromVolumeScale = {});

    void OnWake() override;
    void OnDestroy() override;

private:
    friend class Singleton<AudioManager>;
    friend struct AudioSettingFile;

    void RefreshMusicVolume() const;

    bool isEnableMusic = true;
    bool isEnableSound = true;
    bool isMuteSound = false;
    float volumeSound = 0.7f;
    float volumeMusic = 1;
    float musicScale = 1;
};
