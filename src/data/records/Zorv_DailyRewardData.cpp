/*
 * Walks an index through the configured rewards, one entry to a day. Claiming only marks the
 * current entry; the index moves in CheckWhenLogin, on a later day of the same month.
 */
#include "data/records/Zorv_DailyRewardData.h"

#include "data/DataManager.h"
#include "data/Lookup.h"
#include "data/config/Zorv_GameInfomation.h"

const Zorv_RewardDetail* Zorv_DailyRewardDetail::rewardDetail() const {
    return EntryAt(GameInfo().dailyRewardInfo.listRewards, indexReward);
}

bool Zorv_DailyRewardDetail::canRecieveReward() const {
    return !isReceived && indexReward == Profile().dailyReward().currentIndexReward;
}

void Zorv_DailyRewardDetail::RecieveReward() {
    if (isReceived) return;
    // Marked before the reward is given, so a day whose reward has left the configuration still
    // counts as received.
    isReceived = true;
    if (const Zorv_RewardDetail* reward = rewardDetail()) reward->RecieveReward();
}

void Zorv_DailyRewardData::InitData() {
    listDailyRewardDetail.clear();
    for (int day = 0; day < std::ssize(GameInfo().dailyRewardInfo.listRewards); ++day) {
        listDailyRewardDetail.push_back({.indexReward = day});
    }
    ResetData();
}

void Zorv_DailyRewardData::ResetData() {
    currentIndexReward = 0;
    for (Zorv_DailyRewardDetail& day : listDailyRewardDetail) day.ResetData();
    lastReceiveRewardDate = Calendar::Now();
}

void Zorv_DailyRewardData::CheckWhenLogin() {
    using namespace std::chrono;
    const DateTime now = Calendar::Now();
    if (weekday(floor<days>(now)) == Monday) return ResetData();

    if (listDailyRewardDetail.at(currentIndexReward).isReceived) {
        const year_month_day today(floor<days>(now));
        const year_month_day lastDay(floor<days>(lastReceiveRewardDate));
        if (today.year() != lastDay.year() || today.month() != lastDay.month()) return ResetData();
        if (lastDay.day() >= today.day()) return;
        // With seven entries, index 5 moves on to 6, while index 6 becomes 7 and starts over at 0.
        if (++currentIndexReward >= std::ssize(listDailyRewardDetail)) return ResetData();
    }
    // The date is that of the latest check, and it also moves on while the day stays unclaimed.
    lastReceiveRewardDate = now;
}
