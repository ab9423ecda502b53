// Lifetime counters, raised in place by the code that witnesses each event. "Time" here means occasions.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>

// Holds bare numbers with no methods, so the rule for each value rests with the code that writes
// it. Zorv_PetDetail::UpgradeBullet, for one, takes a reference to a field through
// Profile().gameStatisticData() and assigns to it. The two highest-level records are int and start
// at 1; the other fields are 64-bit and start at 0. Each field is also named in the description
// below the struct.
struct Zorv_GameStatisticData {
    std::int64_t totalTimePlayGame = 0;
    int highestLevelOfShip = 1;
    std::int64_t totalJewelCollected = 0;
    std::int64_t totalPowerUpCollected = 0;
    std::int64_t totalTimeUsePowerShot = 0;
    std::int64_t totalTimeUseSlow = 0;
    std::int64_t totalTimeUseHyperDash = 0;
    std::int64_t totalTimeUseMagnet = 0;
    std::int64_t totalTimeUseDualShot = 0;
    std::int64_t totalTimeUseDoubleScore = 0;
    std::int64_t totalTimeUseRandomEffect = 0;
    std::int64_t totalTimeUseSuperHyperDash = 0;
    std::int64_t totalTimeUseFinalDash = 0;
    std::int64_t totalTimeGet20xKilling = 0;
    std::int64_t totalTimeKillWholeRow = 0;
    std::int64_t totalTimeGet5SSSRatingInAGame = 0;
    std::int64_t totalTimeGet3000MineralInGame = 0;
    // This and the next two are stored separately, and nothing here derives one from another. Code
    // that raises them has to decide for each one whether an event counts.
    std::int64_t totalTimeKillBossLvMoreThan100 = 0;
    std::int64_t totalTimeKillBossLvMoreThan200 = 0;
    std::int64_t totalTimeKillBossLvMoreThan300 = 0;
    std::int64_t totalTimeCantKillFirstBoss = 0;
    std::int64_t totalTimeKillTreasureMonster = 0;
    std::int64_t totalTimeKillBombMonster = 0;
    std::int64_t totalTimeMeteorDestroyed = 0;
    std::int64_t totalTimeKillSuperArmorMonster = 0;
    std::int64_t totalTimeKillOnlyDestroyerBoss = 0;
    std::int64_t totalTimeSurviveAfterBeingHypnotized = 0;
    std::int64_t totalTimeKillCragonBoss = 0;
    std::int64_t totalTimeKillMeteorBoss = 0;
    std::int64_t totalTimeKillSlimeBoss = 0;
    std::int64_t totalTimeKillSpiritBoss = 0;
    std::int64_t totalTimeKillDestroyerBoss = 0;
    std::int64_t totalTimeKillDarkCloudBoss = 0;
    std::int64_t totalTimeKillDemonBoss = 0;
    std::int64_t totalTimeKillRockyBoss = 0;
    // A separate member from totalTimeKillBombMonster above; raising one leaves the other as it
    // was.
    std::int64_t totalBombMonsterKilled = 0;
    std::int64_t totalTimeDieByMeteor = 0;
    std::int64_t totalTimeFusePet = 0;
    std::int64_t totalTimeCombinePet = 0;
    std::int64_t totalTimeGetPet = 0;
    std::int64_t totalTimeBuyGoldEgg = 0;
    std::int64_t totalTimeBuyDiamondEgg = 0;
    std::int64_t totalTimeFullyUpgradedOneAbility = 0;
    std::int64_t totalTimeFullyUpgradedAllAbility = 0;
    // A record, not a sum: losing the pet that set it does not lower it. It starts at 1 because a
    // new pet's bulletLevel is 1, so the first upgrade to level 2 is already a new record.
    // UpgradeBullet binds an int& to it, so a change of type here must be made there too.
    int highestLevelOfPet = 1;
    std::int64_t totalShipGetLevelBullet50 = 0;
    std::int64_t totalTimeTop10League = 0;
    std::int64_t countTimeTop3League = 0;
    std::int64_t maxMineralCollected = 0;
    std::int64_t numberOfPetUnlocked = 0;
    std::int64_t totalTimeLoginWithFb = 0;
    std::int64_t totalTimeRatingApp = 0;
};
// Boost.Describe sees only the members named here. A new field left out of this list still
// compiles, but code that goes through the described members will pass over it; a renamed field
// must be renamed here as well, or the build fails.
BOOST_DESCRIBE_STRUCT(
    Zorv_GameStatisticData, (),
    (totalTimePlayGame, highestLevelOfShip, totalJewelCollected, totalPowerUpCollected, totalTimeUsePowerShot,
     totalTimeUseSlow, totalTimeUseHyperDash, totalTimeUseMagnet, totalTimeUseDualShot, totalTimeUseDoubleScore,
     totalTimeUseRandomEffect, totalTimeUseSuperHyperDash, totalTimeUseFinalDash, totalTimeGet20xKilling,
     totalTimeKillWholeRow, totalTimeGet5SSSRatingInAGame, totalTimeGet3000MineralInGame,
     totalTimeKillBossLvMoreThan100, totalTimeKillBossLvMoreThan200, totalTimeKillBossLvMoreThan300,
     totalTimeCantKillFirstBoss, totalTimeKillTreasureMonster, totalTimeKillBombMonster, totalTimeMeteorDestroyed,
     totalTimeKillSuperArmorMonster, totalTimeKillOnlyDestroyerBoss, totalTimeSurviveAfterBeingHypnotized,
     totalTimeKillCragonBoss, totalTimeKillMeteorBoss, totalTimeKillSlimeBoss, totalTimeKillSpiritBoss,
     totalTimeKillDestroyerBoss, totalTimeKillDarkCloudBoss, totalTimeKillDemonBoss, totalTimeKillRockyBoss,
     totalBombMonsterKilled, totalTimeDieByMeteor, totalTimeFusePet, totalTimeCombinePet, totalTimeGetPet,
     totalTimeBuyGoldEgg, totalTimeBuyDiamondEgg, totalTimeFullyUpgradedOneAbility, totalTimeFullyUpgradedAllAbility,
     highestLevelOfPet, totalShipGetLevelBullet50, totalTimeTop10League, countTimeTop3League, maxMineralCollected,
     numberOfPetUnlocked, totalTimeLoginWithFb, totalTimeRatingApp))
