/*
 * Gives each new particle collider a copy of the gun's damage carrier, sizes its boxes and binds
 * the copy's callbacks to the effects below. A later hit calls back through that copy. The effects
 * share one rule for their place: the target if there is one, else the point of the hit, and with
 * neither nothing is shown.
 */
#include "combat/particleguns/PlayerParticleTriggers.h"

#include <optional>

#include "combat/bullets/HitEffects.h"
#include "combat/particleguns/ParticleStreamGun.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "engine/scene/Registration.h"
#include "gameplay/effects/ExplosionManager.h"
#include "gameplay/field/StaticObj.h"

REGISTER_COMPONENT(PlayerParticleTrigger, FIELDS(myGun, explosionBonus, effectHit, effectCritical));
REGISTER_COMPONENT(Zorv_PlayerParticleSystemTrigger);
REGISTER_COMPONENT(Zorv_PlayerParticleSystemNonStopTrigger,
                   FIELDS(sizeColliderOfBullet, sizeBulletNeedToCheckOutOfCamera));

namespace {

// Times the gun's bullet size.
constexpr float kBoxSize = 0.8f;
constexpr float kRangeBoxSize = 1.2f;

// The result is flattened to z 0, and is empty when there is no target and the point equals the
// marker for no hit.
std::optional<Vec3> EffectPlace(const SceneObject* target, Vec2 posOfHit) {
    if (target) return Vec3(Vec2(target->Position()), 0);
    if (StaticObj::V2Equal(posOfHit, StaticObj::posOfHitNull)) return std::nullopt;
    return Vec3(posOfHit, 0);
}

}  // namespace

Zorv_ParticleSystemCollider& PlayerParticleTrigger::CreateParticleCollider() {
    Zorv_ParticleSystemCollider& proxy = Zorv_ParticleSystemTrigger::CreateParticleCollider();
    Zorv_IBulletInfo& carrier = proxy.bulletInfo;
    // Init copies the values but no callbacks, so each copy is bound here. It also brings
    // canExplode over, so it must run before that flag is tested.
    carrier.Init(myGun->myBulletInfo.Get());
    carrier.callbackShowEffectHit = {this, &PlayerParticleTrigger::AddEffectHit};
    carrier.callbackShowEffectCritical = {this, &PlayerParticleTrigger::AddEffectCritical};
    if (carrier.canExplode) carrier.callbackCreateExplosion = {this, &PlayerParticleTrigger::AddEffectExplode};
    // The lambda holds a reference, so the proxy must outlive this binding and stay at its
    // address.
    carrier.callbackSelfDestruction = {this, [&proxy] { proxy.DestroyParticle(); }};
    SetSize(proxy);
    return proxy;
}

void PlayerParticleTrigger::AddEffectHit(SceneObject* target, Vec2 posOfHit) {
    const std::optional<Vec3> place = EffectPlace(target, posOfHit);
    // Checked before the sound, so a hit without an effect or a place is silent too.
    if (!effectHit || !place) return;
    AudioManager::PlaySound(BattleSounds().hit);
    ShowStandingEffect(effectHit, Jittered(*place, kHitJitter));
}

void PlayerParticleTrigger::AddEffectCritical(SceneObject* target, Vec2 posOfHit) {
    const std::optional<Vec3> place = EffectPlace(target, posOfHit);
    if (!effectCritical || !place) return;
    AudioManager::PlaySound(BattleSounds().critical);
    ShowStandingEffect(effectCritical, *place);
}

void PlayerParticleTrigger::AddEffectExplode(Zorv_IBulletInfo* bulletInfo, SceneObject* target, Vec2 posOfHit) {
    if (!bulletInfo) return;
    // Draws the roll if that has not happened yet, so the explosion receives a carrier whose
    // critical roll is settled.
    bulletInfo->SetCritical();
    const std::optional<Vec3> place = EffectPlace(target, posOfHit);
    ExplosionManager* explosions = ExplosionManager::GetInstance();
    if (explosionBonus && place && explosions)
        explosions->CreateExplosion(explosionBonus, *place, *bulletInfo, nullptr);
}

void Zorv_PlayerParticleSystemTrigger::SetSize(Zorv_ParticleSystemCollider& proxy) const {
    const float bulletSize = myGun->gunBasicValueDetail.sizeOfBullet;
    // A bullet size of 2 gives a hit box of 1.6 and a larger box of 2.4 for the range check.
    proxy.size = Vec2(kBoxSize * bulletSize);
    proxy.sizeCheckOutOfCamera = Vec2(kRangeBoxSize * bulletSize);
}

void Zorv_PlayerParticleSystemNonStopTrigger::SetSize(Zorv_ParticleSystemCollider& proxy) const {
    proxy.size = sizeColliderOfBullet;
    proxy.sizeCheckOutOfCamera = sizeBulletNeedToCheckOutOfCamera;
}
