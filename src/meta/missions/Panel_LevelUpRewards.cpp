#include "meta/missions/Panel_LevelUpRewards.h"

#include "core/audio/AudioManager.h"
#include "core/helpers/Transform_Extension.h"
#include "core/widgets/RewardCellController.h"
#include "data/config/Zorv_GameInfomation.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "ui/home/HomeScreenController.h"

REGISTER_COMPONENT(Panel_LevelUpRewards, FIELDS(textReward, rewardContainer, rewardPrefab), ACTIONS(OnClickClose));
REGISTER_COMPONENT(PanelLevelUpController, FIELDS(ClipSoundLevelUp), ACTIONS(PlaySoundLevelUp));

RoutineHandle Panel_LevelUpRewards::Show(int level) {
    textReward->text = std::to_string(level);
    Transform_Extension::ClearChildren(*rewardContainer, true);
    if (const Info_LevelUpRewards* granted = GameInfo().player.GetLevelUpRewardsByLevel(level - 1)) {
        for (const Zorv_RewardDetail& reward : granted->listRewards) {
            rewardPrefab.Make<RewardCellController>(rewardContainer).SetData(reward);
            AudioManager::PlayGetDiamondSound();
        }
    }
    HomeScreenController::Instance()->UpdatePlayerInfo();
    return Open();
}

void PanelLevelUpController::PlaySoundLevelUp() { AudioManager::PlaySound(ClipSoundLevelUp); }
