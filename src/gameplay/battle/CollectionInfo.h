// What the player has earned in the current battle. Actors add to it directly; the settlement pays it out.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "engine/render/Sprite.h"

// Counted by the actors that do these things, and added to the missions when the battle is settled.
struct MissionStatistic {
    int killMonster = 0;
    int coinCollected = 0;
    int killBoss = 0;
    int destroyMeteor = 0;
    int collectMagnet = 0;
    int collectDoubleGun = 0;
    int collectHyperDash = 0;
    int collectDoubleScore = 0;
    int killWholeRow = 0;
    int useFinalDash = 0;
    int usePowerShot = 0;
    int useSlow = 0;
    int getX5Bonus = 0;
};

struct CollectionInfo {
    float shipGoldMultiplier = 1;
    float shipScoreMultiplier = 1;
    double percentScoreBonusWhenUsingFinalDash = 0;  // A fraction, like the next.
    double percentGoldBonus = 0;
    double QuangDuongDiDuoc = 0;  // The distance travelled.
    std::int64_t killingScore = 0;
    std::int64_t travelScore = 0;
    std::int64_t basicExp = 0;  // Earned by kills.
    std::int64_t exp = 0;       // As settled at the end.
    int mineral = 0;            // Gold.
    std::int64_t leftDroneTotalExp = 0;
    std::int64_t rightDroneTotalExp = 0;
    int treasure = 0;
    float timePlayGame = 0;  // The game time at which the battle began.
    int totalEnemiesKilled = 0;
    Sprite treasureMineralSprite;
    Sprite treasureDiamondSprite;
    MissionStatistic missionStatistic;

    std::int64_t TotalScore() const { return killingScore + travelScore; }
};
BOOST_DESCRIBE_STRUCT(CollectionInfo, (), (treasureMineralSprite, treasureDiamondSprite))
