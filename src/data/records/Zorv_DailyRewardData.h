// The login calendar. It waits on an unclaimed day, and starts again on Mondays, in a new month and after its last day.
#pragma once

#include <vector>

#include "data/config/Zorv_RewardDetail.h"
#include "engine/core/Calendar.h"

// One day of the login calendar.
struct Zorv_DailyRewardDetail {
    int indexReward = 0;
    bool isReceived = false;

    void ResetData() { isReceived = false; }
    // Null for a day that the configuration no longer has.
    const Zorv_RewardDetail* rewardDetail() const;
    bool canRecieveReward() const;
    void RecieveReward();
};
BOOST_DESCRIBE_STRUCT(Zorv_DailyRewardDetail, (), (indexReward, isReceived))

struct Zorv_DailyRewardData {
    DateTime lastReceiveRewardDate = kMinDate;
    int currentIndexReward = 0;
    std::vector<Zorv_DailyRewardDetail> listDailyRewardDetail;

    void InitData();
    void ResetData();
    void CheckWhenLogin();
};
BOOST_DESCRIBE_STRUCT(Zorv_DailyRewardData, (), (lastReceiveRewardDate, currentIndexReward, listDailyRewardDetail))
