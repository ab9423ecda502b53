/*
 * Works out level growth and kill rewards from its arguments alone; only DrawDropCount is random.
 */
#include "combat/enemies/EnemyRules.h"

#include <algorithm>

#include "core/Constant.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

float ScaledByLevel(float base, float percentPerLevel, int level) {
    // Growth is linear, not compound: a base of 50 with 10 percent at level 3 gives 50 + 2 * 50 *
    // 10 / 100 = 60.
    return base + static_cast<float>(level - 1) * base * percentPerLevel / 100;
}

int ScoreAtLevel(int baseScore, float percentPerLevel, int level) {
    return RoundToInt(ScaledByLevel(static_cast<float>(baseScore), percentPerLevel, level));
}

float BulletSpeedBonus(float bonusPerLevel, int atkLevel) {
    return static_cast<float>(std::min(atkLevel, Constant::MAX_BOSS_SPEED_UP_LEVEL) - 1) * bonusPerLevel;
}

int DrawDropCount(int min, int max) { return max < min ? 0 : Random::Range(min, max); }

KillReward RewardForKill(int scoreBonus, const KillConditions& conditions) {
    // Fractions are cut off twice, here and in the score. A bonus of 15 with a dash bonus of 0.5
    // gives 22; a ship multiplier of 1.5, doubled, makes it 66.
    const int withDash = scoreBonus + static_cast<int>(scoreBonus * conditions.finalDashBonus);
    const float multiplier = conditions.shipMultiplier * (conditions.isDoubleScore ? 2 : 1);
    const int score = static_cast<int>(static_cast<float>(withDash) * multiplier);
    return {score, (conditions.isDoubleScore ? "2x\n" : "") + std::to_string(score)};
}
