/*
 * Keeps the two audio switches in the preferences as 1 or 0; a missing key counts as on, and Save
 * flushes both at once.
 */
#include "core/audio/AudioSettingFile.h"

#include "core/audio/AudioManager.h"
#include "engine/storage/Preferences.h"

void AudioSettingFile::Load(AudioManager& audio) {
    audio.isEnableSound = Preferences::GetInt(KeyEnableSound, 1) == 1;
    audio.isEnableMusic = Preferences::GetInt(KeyEnableMusic, 1) == 1;
}

void AudioSettingFile::Save(const AudioManager& audio) {
    Preferences::SetInt(KeyEnableSound, audio.isEnableSound);
    Preferences::SetInt(KeyEnableMusic, audio.isEnableMusic);
    Preferences::Flush();
}
