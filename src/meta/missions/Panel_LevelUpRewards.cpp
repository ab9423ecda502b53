/*
 * Fills and opens the popup for one level, with a cell for each reward, and brings the home
 * screen's player info up to date. A small component beside it plays the level-up sound when its
 * action is called.
 */
#include "meta/missions/Panel_LevelUpRewards.h"

#include "core/audio/AudioManager.h"
#include "core/lists/FillCells.h"
#include "core/widgets/RewardCellController.h"
#include "data/config/Zorv_GameInfomation.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "ui/home/HomeScreenController.h"

REGISTER_COMPONENT(Panel_LevelUpRewards, FIELDS(textReward, rewardContainer, rewardPrefab), ACTIONS(OnClickClose));
REGISTER_COMPONENT(PanelLevelUpController, FIELDS(ClipSoundLevelUp), ACTIONS(PlaySoundLevelUp));

RoutineHandle Panel_LevelUpRewards::Show(int level) {
    textReward->text = std::to_string(level);
    // Rewards are looked up by the level that was left: reaching 5 shows the entry for 4. If there
    // is none, the popup still opens, with no cells.
    const Info_LevelUpRewards* granted = GameInfo().player.GetLevelUpRewardsByLevel(level - 1);
    FillCells(listPanelRewards, rewardPrefab, rewardContainer,
              granted ? granted->listRewards : std::vector<Zorv_RewardDetail>{},
              [](RewardCellController& cell, const Zorv_RewardDetail& reward) {
                  cell.SetData(reward);
                  AudioManager::PlayGetDiamondSound();
              });
    HomeScreenController::Instance()->UpdatePlayerInfo();
    return Open();
}

void PanelLevelUpController::PlaySoundLevelUp() { AudioManager::PlaySound(ClipSoundLevelUp); }
