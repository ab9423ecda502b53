// The player's level table. Entry i of each list belongs to completing level i + 1.
#pragma once

#include <vector>

#include "data/config/Zorv_RewardDetail.h"

struct Info_LevelUpRewards {
    std::vector<Zorv_RewardDetail> listRewards;
};
BOOST_DESCRIBE_STRUCT(Info_LevelUpRewards, (), (listRewards))

struct Info_Player {
    static constexpr bool kAmountsOnly = true;
    int maxLevel = 0;
    std::vector<float> expPerLevel;
    std::vector<Info_LevelUpRewards> levelUpRewardPerLevel;

    // Outside the table these log an error and give 0 or null.
    float GetMaxExpByLevel(int level) const;
    const Info_LevelUpRewards* GetLevelUpRewardsByLevel(int level) const;
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(Info_Player, (), (maxLevel, expPerLevel, levelUpRewardPerLevel))
