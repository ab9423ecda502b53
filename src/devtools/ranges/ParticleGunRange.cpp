#include "devtools/ranges/ParticleGunRange.h"

#include "combat/particleguns/Zorv_IGunController.h"
#include "combat/particleguns/Zorv_ParticleSystemCollider.h"
#include "data/config/Zorv_IParameterInfo.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ParticleGunRange, FIELDS(guns, parameters, level, hurriedRatio), ACTIONS(SetFiring, SetHurried));
REGISTER_COMPONENT(ParticleGunTarget, FIELDS(tally));

void ParticleGunRange::OnStart() {
    for (const auto& gun : guns) {
        gun->Install(nullptr, parameters.get(), level);
        gun->SetUpShot();
    }
}

void ParticleGunRange::SetFiring(bool isOn) {
    for (const auto& gun : guns) isOn ? gun->ResumeShot() : gun->PauseShot();
}

void ParticleGunRange::SetHurried(bool isOn) {
    const float ratio = isOn ? hurriedRatio : 1;
    for (const auto& gun : guns) {
        gun->SetUpTempoShotInfo(ratio);
        gun->SetUpSpeedScaleOfBulletInfo(ratio);
    }
}

void ParticleGunTarget::OnParticleTriggerEnter2D(Zorv_ParticleSystemCollider& other) {
    Zorv_IBulletInfo& carrier = other.bulletInfo;
    const Vec2 point(other.particle.position);
    ++hitCount;
    damageTaken += carrier.GetTotalDamage(*this, point, hasArmor);
    carrier.callbackShowEffectHit(nullptr, point);
    if (!carrier.canPenetrated) carrier.callbackSelfDestruction();
    if (tally) tally->text = fmt::format("{} hits\n{} damage", hitCount, damageTaken);
}
