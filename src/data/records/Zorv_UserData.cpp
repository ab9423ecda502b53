/*
 * Names new guests and looks up what the configured player tables hold for the current level.
 */
#include "data/records/Zorv_UserData.h"

#include <fmt/core.h>

#include "data/config/Zorv_GameInfomation.h"
#include "engine/core/Random.h"

// Pads to six digits, so 42 gives Guest000042.
void Zorv_UserData::InitData() { myName = fmt::format("Guest{:06}", Random::Range(0, 1'000'000)); }

const Info_Player& Zorv_UserData::infoPlayer() const { return GameInfo().player; }

float Zorv_UserData::maxExp() const { return infoPlayer().GetMaxExpByLevel(level); }

int Zorv_UserData::maxLevel() const { return infoPlayer().maxLevel; }

std::vector<Zorv_RewardDetail> Zorv_UserData::levelUpRewards() const {
    // Null for a level without a row, which then grants an empty list.
    const Info_LevelUpRewards* rewards = infoPlayer().GetLevelUpRewardsByLevel(level);
    return rewards ? rewards->listRewards : std::vector<Zorv_RewardDetail>();
}
