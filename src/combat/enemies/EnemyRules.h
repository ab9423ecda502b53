// The arithmetic of enemies: how they grow with their levels, and what a kill pays.
#pragma once

#include <string>

// Each level above the first adds that percentage of the base: hit points and speeds.
float ScaledByLevel(float base, float percentPerLevel, int level);
int ScoreAtLevel(int baseScore, float percentPerLevel, int level);
// As a fraction. It stops growing at Constant::MAX_BOSS_SPEED_UP_LEVEL.
float BulletSpeedBonus(float bonusPerLevel, int atkLevel);

// `max` is excluded unless it equals `min`; below `min` it gives 0.
int DrawDropCount(int min, int max);

struct KillConditions {
    float shipMultiplier = 1;
    double finalDashBonus = 0;  // A fraction; 0 outside a final dash.
    bool isDoubleScore = false;
};

struct KillReward {
    int score = 0;
    std::string popupText;
};

KillReward RewardForKill(int scoreBonus, const KillConditions& conditions);
