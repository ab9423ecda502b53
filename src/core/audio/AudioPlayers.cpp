/*
 * Ties clips to moments in an object's life, its enabling, a press or its start, and leaves the
 * switches to AudioManager.
 */
#include "core/audio/AudioPlayers.h"

#include "core/audio/AudioManager.h"
#include "engine/canvas/controls/Control.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(AudioManagerPlayerOnShow, FIELDS(clip, playOn1stTime));
REGISTER_COMPONENT(AudioManagerPlayerOnTouchDown2, FIELDS(clip));
REGISTER_COMPONENT(AudioManagerPlayerOnTouchDown);
REGISTER_COMPONENT(MusicOnStart, FIELDS(music));

void AudioManagerPlayerOnShow::OnEnable() {
    // The exchange comes first, so the first enabling always uses up the flag, even when
    // playOn1stTime lets it sound.
    if (!std::exchange(firstLoaded, false) || playOn1stTime) AudioManager::PlaySound(clip);
}

void AudioManagerPlayerOnTouchDown2::OnPointerDown(Vec2) { AudioManager::PlaySound(clip); }

void AudioManagerPlayerOnTouchDown::OnPointerDown(Vec2 position) {
    const Control* button = Get<Control>();
    // An object without a Control stays silent too.
    if (button && button->IsInteractable()) Base::OnPointerDown(position);
}

void MusicOnStart::OnStart() { AudioManager::PlayMusic(music); }
