// The score of one boss fight, which an endless battle shows after each boss.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

struct RatingKillBossInfo {
    std::string rateName;
    float scorePercentBonus = 0;  // A fraction.
};
BOOST_DESCRIBE_STRUCT(RatingKillBossInfo, (), (rateName, scorePercentBonus))

struct KillBossInfo {
    float scoreKillBoss = 0;
    float scoreRatingBonus = 0;
    float scoreOtherBonus = 0;
    float totalScoreKillBoss = 0;  // A dying boss adds its score here.
    float timeStartKillBoss = 0;
    float timeKillBoss = 0;
    float percentScoreOtherBonus = 0;
    int rate = 0;  // An index into the table below.
    std::vector<RatingKillBossInfo> ratingKillBossInfo;

    // Clears every number and keeps the rating table.
    void ResetKillBossInfo();
    // The wave system calls this as a boss wave starts.
    void BeginFight();
    // The battle manager calls this when that wave is won.
    void EndFight();

    const RatingKillBossInfo& Rating() const { return ratingKillBossInfo.at(rate); }
};
BOOST_DESCRIBE_STRUCT(KillBossInfo, (), (ratingKillBossInfo))
