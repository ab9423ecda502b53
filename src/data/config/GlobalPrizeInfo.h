// A prize tier of the top league's weekly leaderboard.
#pragma once

#include <vector>

#include "data/config/Zorv_RewardDetail.h"

enum class GlobalPrize {
    None = -1,
    Gold1,
    Gold2,
    Gold3,
    Gold4,
    Silver1,
    Silver2,
    Silver3,
    Silver4,
    Silver5,
    Bronze1,
    Bronze2,
    Bronze3
};
BOOST_DESCRIBE_ENUM(GlobalPrize, None, Gold1, Gold2, Gold3, Gold4, Silver1, Silver2, Silver3, Silver4, Silver5, Bronze1,
                    Bronze2, Bronze3)

struct GlobalPrizeInfo {
    static constexpr bool kAmountsOnly = true;
    GlobalPrize prize = GlobalPrize::Gold1;
    int absoluteRank = 0;      // The lowest rank that qualifies; 0 for any.
    float percentageRank = 0;  // The same as a fraction of the board; 0 for any.
    int minimumScore = 0;
    std::vector<Zorv_RewardDetail> rewards;
    Sprite icon;
};
BOOST_DESCRIBE_STRUCT(GlobalPrizeInfo, (), (prize, absoluteRank, percentageRank, minimumScore, rewards, icon))

struct LeaderboardGlobalPrizeInfo {
    std::vector<GlobalPrizeInfo> prizeInfos;  // Best first: a player gets the first tier they qualify for.
};
BOOST_DESCRIBE_STRUCT(LeaderboardGlobalPrizeInfo, (), (prizeInfos))
