/*
 * Fills the panel's texts and icon from the configuration of one game function.
 */
#include "ui/hangar/GameFunctionUnlockDetailPanelController.h"

#include "data/config/Zorv_GameInfomation.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GameFunctionUnlockDetailPanelController, FIELDS(icon, txtName, txtDescription, txtReward));

void GameFunctionUnlockDetailPanelController::SetGameFunctionType(Zorv_IGameFunctionInfo::Type type) {
    const Zorv_IGameFunctionInfo* info = GameInfo().GetGameFunctionInfo(type);
    // An unconfigured function leaves the texts and icon as they were, while FeatureLocks still
    // presents the panel.
    if (!info) return;
    txtName->text = info->myName;
    txtDescription->text = info->myDescription;
    icon->sprite = info->icon;
    txtReward->text = info->rewardInfo;
}
