// How often things have happened in this battle alone, for the achievements that ask for them "in one game".
#pragma once

// Plain counters, which each start at zero when an object of this type is made. The struct has no
// methods and checks nothing: the code that holds it raises the counts and compares them with what
// an achievement asks for. Since nothing here clears a count, one battle's numbers stay out of the
// next only if that battle gets a fresh object or the old one is assigned a new value.
struct ValueCheckAchievementStatisticInGame {
    int countTimeCantKillFirstBoss = 0;
    int countTreasureMonsterKilled = 0;
    int count20xKilling = 0;
    int countJewelCollected = 0;
    int countPowerUpCollected = 0;
    int countMeteorDestroyed = 0;
    int countKillWholeRow = 0;
    int countTimeUsePowerShot = 0;
    int countTimeUseSlow = 0;
    int countTimeUseSuperHyperDash = 0;
    int countTimeUseFinalDash = 0;
    int countTimeUseHyperDash = 0;
    int countTimeUseMagnet = 0;
    int countTimeUseDualShot = 0;
    int countTimeUseDoubleScore = 0;
    int countTimeGet5SSSRatingInAGame = 0;
    int countTimeGet3000MineralInGame = 0;
    int countTimeKillBossLvMoreThan100 = 0;
    int countTimeKillBossLvMoreThan200 = 0;
    int countTimeKillBossLvMoreThan300 = 0;
    int countSuperArmorMonsterKilled = 0;
    int countTimeKillOnlyDestroyerBoss = 0;
    int countTimeSurviveAfterBeingHypnotized = 0;
    int countTimeKillCragonBoss = 0;
    int countTimeKillMeteorBoss = 0;
    int countTimeKillSlimeBoss = 0;
    int countTimeKillSpiritBoss = 0;
    int countTimeKillDestroyerBoss = 0;
    int countTimeKillDarkCloudBoss = 0;
    int countTimeKillDemonBoss = 0;
    int countTimeKillRockyBoss = 0;
    int countBombMonsterKilled = 0;
    int countTimeDieByMeteor = 0;
};
