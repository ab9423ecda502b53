#include "core/scenes/SceneLoaderController.h"

#include "core/catalogues/DataTipList.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/Random.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(SceneLoaderController, FIELDS(textTip, Anim));

void SceneLoaderController::DoGenerateTip() {
    const std::vector<std::string>& tips = DataTipList::Instance().listTip;
    textTip->text = fmt::format("- TIPS -\n{}", tips.at(Random::Range(0, static_cast<int>(tips.size()))));
}
