/*
 * Works out what a carrier's hit costs its target and shows that hit. The first call that needs
 * the critical roll draws it, and it then stays until Reset, so damage, critical effect and
 * explosion agree. The arithmetic comes from DamageRule and the display from HitEffects. An
 * installed bullet has its element set before its effects are chosen from the tables.
 */
#include "combat/bullets/BulletInfo.h"

#include "combat/bullets/BulletControler.h"
#include "combat/bullets/DamageRule.h"
#include "combat/bullets/HitEffects.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "engine/scene/Registration.h"
#include "gameplay/effects/ExplosionManager.h"

REGISTER_COMPONENT(BulletInfo, FIELDS(style, soundExplode, element, effectHitBaseOnElement, effectHit,
                                      localPosOfEffectHit, explosionBonus, explosionCriticalBonus, damageBasic,
                                      armorPierceDamage, effectCriticalBaseOnElement, effCritical, criticalChance,
                                      slowRatio, canDestroyMeteor, canDamageToBoss, canPenetrated));

namespace {

constexpr float kHitEffectSpeedShare = 0.75f;

}  // namespace

float BulletInfo::GetTotalDamage(CharacterElement targetElement, SceneObject*, bool getArmorPierceDamage) {
    SetCritical();
    const HitDamage hit = ComputeHitDamage(getArmorPierceDamage ? armorPierceDamage : damageBasic, element,
                                           targetElement, criticalChance, _tmpTyLeCritical);
    // Kept apart from the total, so that the shares of the last hit can be read after the call.
    damageElement = hit.elementBonus;
    damageCritical = hit.criticalBonus;
    if (effCritical && IsCriticalHit()) ShowCritical(effCritical, CriticalPosition());
    return hit.total;
}

// The same calculation and the same roll, with `armorPierceDamage` as the base in place of
// `damageBasic`.
float BulletInfo::GetArmorPierceDamage(CharacterElement targetElement, SceneObject* target) {
    return GetTotalDamage(targetElement, target, true);
}

void BulletInfo::SetCritical() {
    if (!std::exchange(hasSetCritical, true)) _tmpTyLeCritical = DrawCriticalRoll();
}

void BulletInfo::Reset() {
    // BulletControler::ResetData comes through here, so a pooled bullet draws afresh in its next
    // use.
    hasSetCritical = false;
    _tmpTyLeCritical = 0;
}

void BulletInfo::CopyDamageFrom(const BulletInfo& cause) {
    damageBasic = cause.damageBasic;
    element = cause.element;
    slowRatio = cause.slowRatio;
    armorPierceDamage = cause.armorPierceDamage;
    criticalChance = cause.criticalChance;
    canDestroyMeteor = cause.canDestroyMeteor;
    canDamageToBoss = cause.canDamageToBoss;
    canPenetrated = cause.canPenetrated;
    // The flag goes with the roll: if the cause has drawn, SetCritical here keeps the copied roll.
    hasSetCritical = cause.hasSetCritical;
    _tmpTyLeCritical = cause._tmpTyLeCritical;
}

void BulletInfo::AddEffectHit(SceneObject* target, float speedOfTarget) {
    // Without an effect the hit is silent too.
    if (!effectHit) return;
    AudioManager::PlaySound(BattleSounds().hit);
    ShowMovingEffect(effectHit, EffectPosition(target), target, kHitEffectSpeedShare * speedOfTarget);
}

void BulletInfo::AddEffectExplode(SceneObject* target, float speedOfTarget) {
    // Settles the roll before `this` is handed on as the cause, and before the choice of explosion
    // depends on it.
    SetCritical();
    ExplosionManager* explosions = ExplosionManager::GetInstance();
    if (!explosions || !explosionBonus) return;
    // A critical hit without a template of its own uses the ordinary explosion.
    const Template explosion = explosionCriticalBonus && IsCriticalHit() ? explosionCriticalBonus : explosionBonus;
    explosions->CreateExplosion(explosion, EffectPosition(target), speedOfTarget, this, soundExplode, nullptr);
}

void BulletInfo::SetUpEffectHitAndCriticalAgain() {
    // An empty table entry leaves the effect that is already set.
    if (const Template& hit = effectHitBaseOnElement.For(element)) effectHit = hit;
    if (const Template& critical = effectCriticalBaseOnElement.For(element)) effCritical = critical;
}

bool BulletInfo::IsCriticalHit() const { return IsCritical(criticalChance, static_cast<float>(_tmpTyLeCritical)); }

Vec3 BulletInfo::EffectPosition(const SceneObject* target) const {
    const Vec3 offset{localPosOfEffectHit.x, localPosOfEffectHit.y, 0};
    // The offset counts from the carrier and is left out when there is a target; the jitter
    // applies to both.
    return Jittered(target ? target->Position() : Position() + offset, kHitJitter);
}

// A beam's root stays at its gun; only its body reaches the target.
Vec3 BulletInfo::CriticalPosition() const {
    const BulletControler* beam = style == BulletStyle::laser ? Get<BulletControler>() : nullptr;
    return beam && beam->body ? beam->body->Position() : Position();
}
