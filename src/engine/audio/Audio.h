// Sound output: one music source, and effects played by name in categories that each have a volume. The windowed game
// opens the device at start-up. Until then, and where there is none, nothing is loaded or mixed, but volumes, the
// music's state and the count of plays are kept all the same.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicSource.h"

class Audio {
public:
    // Reads the effects and music that the synthesiser wrote to that folder. False, after one line in the log, when
    // there is no sound device or no such folder.
    static bool Open(const std::filesystem::path& waveFolder);
    static void Close();
    // Silences the device while the game is in the background; the music goes on from there afterwards.
    static void SetSuspended(bool suspended);

    static MusicSource& Music();

    // Plays an effect once, within the limits that its recipe sets. An empty clip does nothing; an unknown name is
    // logged.
    static void Play(AudioClip clip);
    static void Play(std::string_view name);
    // How often that effect has been asked for, whether or not it was heard.
    static int PlayCount(std::string_view name);

    // 0 to 1, initially 1. A change also reaches the effects that are sounding.
    static void SetCategoryVolume(std::string_view category, float volume);
    static float CategoryVolume(std::string_view category);
};
