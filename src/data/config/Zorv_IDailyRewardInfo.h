// The login calendar: one reward a day, in order.
#pragma once

#include <vector>

#include "data/config/Zorv_RewardDetail.h"

struct Zorv_IDailyRewardInfo {
    std::vector<Zorv_RewardDetail> listRewards;
};
BOOST_DESCRIBE_STRUCT(Zorv_IDailyRewardInfo, (), (listRewards))
