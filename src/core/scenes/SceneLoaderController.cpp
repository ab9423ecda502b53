/*
 * Replaces the tip text with a random entry of the shared tip list under a fixed heading;
 * SceneLoader asks for it before the fade-in.
 */
#include "core/scenes/SceneLoaderController.h"

#include "core/catalogues/DataTipList.h"
#include "core/helpers/List_Extension.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(SceneLoaderController, FIELDS(textTip, Anim));

void SceneLoaderController::DoGenerateTip() {
    textTip->text = fmt::format("- TIPS -\n{}", List_Extension::GetRandom(DataTipList::Instance().listTip));
}
