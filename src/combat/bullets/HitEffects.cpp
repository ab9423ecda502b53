/*
 * Passes hits on to the effect, sound and popup managers. The standing and critical effects end in
 * ShowMovingEffect, which drops them when there is no EffectManager or the point is invalid.
 */
#include "combat/bullets/HitEffects.h"

#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "engine/core/Random.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/effects/EffectManager.h"
#include "gameplay/effects/ScorePopupManager.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/waves/WaveManagerInfo.h"

namespace {

constexpr float kArmorNumberJitter = 0.3f;
constexpr float kArmorNumberSeconds = 1;
constexpr Color kArmorNumberColor{1, 0, 0, 1};

}  // namespace

Vec3 Jittered(Vec3 point, float reach) {
    // `point` is a copy, so the caller's stays unmoved; z is kept.
    point.y += Random::Range(-reach, reach);
    point.x += Random::Range(-reach, reach);
    return point;
}

// Nothing to follow and a speed of 0 keep it in place.
void ShowStandingEffect(Template effect, Vec3 point) { ShowMovingEffect(effect, point, nullptr, 0); }

void ShowMovingEffect(Template effect, Vec3 point, SceneObject* follow, float speed) {
    EffectManager* effects = EffectManager::GetInstance();
    if (!effects || !StaticObj::isVector3Valid(point)) return;
    // The last argument is the same point with z at the wave's end, where `posYEndOfWave` serves
    // as a world z.
    effects->CreateEffect(effect, point, follow, speed, {point.x, point.y, WaveManagerInfo::Current().posYEndOfWave});
}

void ShowCritical(Template effect, Vec3 point) {
    if (GamePlayManager::GetInstance()) AudioManager::PlaySound(BattleSounds().critical);
    ShowStandingEffect(effect, point);
}

void ShowArmorDamage(float damage, Vec3 point) {
    if (!StaticObj::isVector3Valid(point)) return;
    // The number is rounded to a whole one before it becomes text.
    ScorePopupManager::CreatePopup(Jittered(point, kArmorNumberJitter), std::to_string(RoundToInt(damage)),
                                   kArmorNumberColor, kArmorNumberSeconds);
}
