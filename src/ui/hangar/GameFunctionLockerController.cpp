#include "ui/hangar/GameFunctionLockerController.h"

#include "core/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GameFunctionLockerController, FIELDS(unlockSound, anim),
                   ACTIONS(OnClicked, PlayUnlockSound, OnUnlockAnimFinished));

void GameFunctionLockerController::PlayUnlockAnim() { anim->Play("Unlock"); }

void GameFunctionLockerController::PlayUnlockSound() { AudioManager::PlaySound(unlockSound); }
