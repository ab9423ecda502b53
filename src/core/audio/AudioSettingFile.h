// Keeps the audio manager's two switches in the preferences. Both are on until the player says otherwise.
#pragma once

class AudioManager;

struct AudioSettingFile {
    static constexpr const char* KeyEnableSound = "EnableSound";
    static constexpr const char* KeyEnableMusic = "EnableMusic";

    static void Load(AudioManager& audio);
    static void Save(const AudioManager& audio);
};
