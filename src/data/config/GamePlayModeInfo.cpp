/*
 * Turns a wave index into enemy levels and a band of pattern difficulty, and an attack level into
 * a scrolling speed. These curves only read the record's settings; GenerateTestWaveTypeRules alone
 * changes the record.
 */
#include "data/config/GamePlayModeInfo.h"

#include "data/Arithmetic.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// How far below a wave's difficulty its patterns may be.
constexpr float kEasiestShare = 0.8f;

// The result is at least 1. With offset 0, multiplier 0.5 and exponent 1, wave 5 gives 2.5, which
// rounds to the even 2.
int LevelOfWave(int wave, float offset, float multiplier, float exponent) {
    return std::max(1, RoundHalfToEven(offset + std::pow(static_cast<float>(wave) * multiplier, exponent)));
}

}  // namespace

int GamePlayModeInfo::GetHpLevelOfEnemy(int indexWave) const {
    return LevelOfWave(indexWave, enemyHpLevelOffset, enemyHpLevelMultiplier, enemyHpLevelPowExponent);
}

int GamePlayModeInfo::GetAtkLevelOfEnemy(int indexWave) const {
    return LevelOfWave(indexWave, enemyAtkLevelOffset, enemyAtkLevelMultiplier, enemyAtkLevelPowExponent);
}

float GamePlayModeInfo::GetScrollingSpeed(int atkLv) const {
    const float perLevel = scrollingSpeedBase * percentIncreaseScrollingSpeedPerLevel / 100;
    // With base 10 and 5 percent, level 3 gives 10 + 2 * 0.5 = 11.
    return std::max(scrollingSpeedBase, scrollingSpeedBase + static_cast<float>(atkLv - 1) * perLevel);
}

AudioClip GamePlayModeInfo::GetPlayback() const {
    if (playbackList.empty()) return {};
    return playbackList[Random::Range(0, static_cast<int>(playbackList.size()))];
}

RandomValue GamePlayModeInfo::GetDifficultRange(int waveIndex) const {
    // Wave 0 gives 0. With a positive k later waves approach 1, so the difficulty levels off near
    // offset + max.
    const float progress = 1 - std::exp(-static_cast<float>(waveIndex) * difficultK);
    float difficulty = difficultOffset + difficultMin + (difficultMax - difficultMin) * progress;
    if (difficulty < 1) {
        Log::Error("AAAA");
        difficulty = 1;
    }
    // Taken after the clamp, so the lowest range is 0.8 to 1.
    return {kEasiestShare * difficulty, difficulty};
}

void GamePlayModeInfo::GenerateTestWaveTypeRules() {
    const GamePlayWaveTypeRule monsters{WaveType::Zombie, 3, 5, 0};
    const GamePlayWaveTypeRule miniBoss{WaveType::MiniBoss, 0, 1, 0};
    const GamePlayWaveTypeRule bonus{WaveType::Bonus, 1, 1, 0};
    waveTypeRules = {monsters, miniBoss, bonus, monsters, miniBoss, bonus};
}
