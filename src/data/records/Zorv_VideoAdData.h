// How many rewarded videos each shop has paid today, and when it offers the next.
#pragma once

#include "data/config/Zorv_RewardDetail.h"
#include "engine/core/Calendar.h"

// One rewarded-video offer: its saved counters joined to its settings. It refers into the profile, so take a new one
// each time rather than keeping it.
struct VideoOffer {
    enum class Kind { Mineral, Diamond, Energy };
    BOOST_DESCRIBE_NESTED_ENUM(Kind, Mineral, Diamond, Energy)

    int& earnedCount;
    DateTime& nextTime;
    Zorv_RewardDetail reward;
    int maxPerDay;
    int delay;  // Seconds.

    bool IsCapped() const { return earnedCount >= maxPerDay; }
    // Under today's cap, and `nextTime` has come.
    bool IsOpen() const;
    // Grants the reward of a watched video, counts it and starts the delay.
    void Earn() const;
    void Postpone(double seconds) const;
};

struct Zorv_VideoAdData {
    int earnedMineralCount = 0;
    DateTime nextEarnMineralTime = kMinDate;
    int earnedDiamondCount = 0;
    DateTime nextEarnDiamondTime = kMinDate;
    int earnedEnergyCount = 0;
    DateTime nextEarnEnergyTime = kMinDate;

    // The offer as of today: a count whose last video was on an earlier day starts again.
    VideoOffer GetOffer(VideoOffer::Kind kind);
    // Forgets the gold and diamond videos, whatever the day.
    void ResetOnNewDay() { earnedMineralCount = earnedDiamondCount = 0; }

    // Each puts its offer's next video that many seconds from now.
    void earnMineralTimeLeft(float seconds) { GetOffer(VideoOffer::Kind::Mineral).Postpone(seconds); }
    void earnDiamondTimeLeft(float seconds) { GetOffer(VideoOffer::Kind::Diamond).Postpone(seconds); }
    void earnEnergyTimeLeft(float seconds) { GetOffer(VideoOffer::Kind::Energy).Postpone(seconds); }
};
BOOST_DESCRIBE_STRUCT(Zorv_VideoAdData, (),
                      (earnedMineralCount, nextEarnMineralTime, earnedDiamondCount, nextEarnDiamondTime,
                       earnedEnergyCount, nextEarnEnergyTime))
