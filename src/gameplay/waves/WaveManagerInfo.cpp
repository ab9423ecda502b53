/*
 * Works out the scrolling speed as the mode's speed times a slow-down factor, plus a flat bonus
 * during a speed-up, and keeps that factor, which a slow item lowers and regeneration brings back
 * to 1.
 */
#include "gameplay/waves/WaveManagerInfo.h"

#include <algorithm>

#include "data/config/GamePlayModeInfo.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/field/StaticObj.h"

namespace {

constexpr float kWaveStartAboveField = 15;
constexpr float kRegenSteps = 20;

}  // namespace

WaveManagerInfo::WaveManagerInfo()
    : posYStartOfWave(StaticObj::FieldTop() + kWaveStartAboveField), posYEndOfWave(StaticObj::FieldBottom()) {}

WaveManagerInfo& WaveManagerInfo::Current() {
    if (GamePlayManager* battle = GamePlayManager::GetInstance()) return battle->waveManagerInfo;
    static WaveManagerInfo idle;
    // Made afresh at each call, so nothing written to it outside a battle lasts.
    return idle = {};
}

float WaveManagerInfo::scrollingSpeedNormal() const {
    const GamePlayManager* battle = GamePlayManager::GetInstance();
    if (!battle) return 0;
    return battle->currentGamePlayInfo().GetScrollingSpeed(battle->GetCurrentAtkLvOfEnemy()) * speedScaleOfWave;
}

float WaveManagerInfo::scrollingSpeed() const {
    // Added after the scaling, so a slow item does not weaken the speed-up.
    return scrollingSpeedNormal() + (isUsingSpeedUp ? speedWhenUseSpeedUp : 0);
}

void WaveManagerInfo::SetSpeedWhenUseSlowItem(float percent) {
    // 40 percent gives a scale of 0.6 and a step of 0.02, so 20 calls of RegenSpeedScaleOfWave
    // restore it. Above 100 percent the scale stays at 0.
    speedScaleOfWave = std::max(0.0f, (100 - percent) / 100);
    deltaSpeedScaleOfWaveRegen = (1 - speedScaleOfWave) / kRegenSteps;
}

void WaveManagerInfo::RegenSpeedScaleOfWave() {
    if (speedScaleOfWave < 1) speedScaleOfWave = std::min(1.0f, speedScaleOfWave + deltaSpeedScaleOfWaveRegen);
}
