// The triggers on the streams of the framework's guns. They give each particle a copy of the gun's carrier, and through
// it the hit, critical and explosion effects. The two kinds differ only in where the size of a box comes from.
#pragma once

#include "combat/particleguns/Zorv_ParticleSystemTrigger.h"

class ParticleStreamGun;

class PlayerParticleTrigger : public Zorv_ParticleSystemTrigger {
    COMPONENT(PlayerParticleTrigger, Zorv_ParticleSystemTrigger)

public:
    // At the target, or else at the point of the hit.
    void AddEffectHit(SceneObject* target, Vec2 posOfHit);
    void AddEffectCritical(SceneObject* target, Vec2 posOfHit);
    void AddEffectExplode(Zorv_IBulletInfo* bulletInfo, SceneObject* target, Vec2 posOfHit);

    Handle<ParticleStreamGun> myGun;
    Template explosionBonus;
    Template effectHit;
    Template effectCritical;

protected:
    Zorv_ParticleSystemCollider& CreateParticleCollider() override;
    virtual void SetSize(Zorv_ParticleSystemCollider& proxy) const = 0;
};

// For the volley gun: the boxes follow its bullet size.
class Zorv_PlayerParticleSystemTrigger : public PlayerParticleTrigger {
    COMPONENT(Zorv_PlayerParticleSystemTrigger, PlayerParticleTrigger)

protected:
    void SetSize(Zorv_ParticleSystemCollider& proxy) const override;
};

// For the continuous gun: the designer sizes the boxes.
class Zorv_PlayerParticleSystemNonStopTrigger : public PlayerParticleTrigger {
    COMPONENT(Zorv_PlayerParticleSystemNonStopTrigger, PlayerParticleTrigger)

public:
    Vec2 sizeColliderOfBullet{1};
    Vec2 sizeBulletNeedToCheckOutOfCamera{1};

protected:
    void SetSize(Zorv_ParticleSystemCollider& proxy) const override;
};
