/*
 * Offers the alert sound as a registered action and looks its clip up at each call.
 */
#include "gameplay/world/MeteorNoticeController.h"

#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(MeteorNoticeController, ACTIONS(PlaySoundAlert));

void MeteorNoticeController::PlaySoundAlert() { AudioManager::PlaySound(BattleSounds().meteorAlert); }
