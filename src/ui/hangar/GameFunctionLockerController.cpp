/*
 * Plays the padlock's "Unlock" animation, whose events come back as the sound and as the
 * onUnlockAnimFinished callback.
 */
#include "ui/hangar/GameFunctionLockerController.h"

#include "core/audio/AudioManager.h"
#include "core/helpers/Animator_Extension.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GameFunctionLockerController, FIELDS(unlockSound, anim),
                   ACTIONS(OnClicked, PlayUnlockSound, OnUnlockAnimFinished));

void GameFunctionLockerController::PlayUnlockAnim() { anim->Play("Unlock"); }

void GameFunctionLockerController::PlayUnlockSound() { AudioManager::PlaySound(unlockSound); }

void GameFunctionLockerController::Validate() const {
    // Comes first, because the calls below dereference anim and would otherwise do so on an empty
    // handle.
    if (!anim) throw DataError("a lock needs its anim");
    Animator_Extension::RequireEvent(*anim, "Unlock", "PlayUnlockSound");
    // The ceremony waits for this.
    Animator_Extension::RequireEvent(*anim, "Unlock", "OnUnlockAnimFinished", true);
}
