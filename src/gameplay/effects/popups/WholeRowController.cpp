/*
 * Fills in the score, and on showing activates the banner before playing its animation and sound;
 * Hide is registered for the animation to call.
 */
#include "gameplay/effects/popups/WholeRowController.h"

#include "core/audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(WholeRowController, FIELDS(anim, TextScore, ClipSound), ACTIONS(Hide));

void WholeRowController::SetValues(const std::string& score) { TextScore->text = score; }

void WholeRowController::DoShow() {
    SetActive(true);
    anim->Play("Show");
    AudioManager::PlaySound(ClipSound);
}
