/*
 * Throws a grenade at a random velocity, accelerates it steadily, and turns its landing or first
 * contact into an explosion with the survivor's damage.
 */
#include "gameplay/survivors/weapons/Grenade.h"

#include "combat/bullets/BulletInfo.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/scene/Registration.h"
#include "gameplay/effects/ExplosionManager.h"

REGISTER_COMPONENT(Grenade, FIELDS(body, explosion, forceMin, forceMax, forceOverTime));

namespace {
constexpr float kExplosionHeight = 2;
}

void Grenade::OnEnable() {
    const Vec3 velocity{Random::Range(forceMin.x, forceMax.x), Random::Range(forceMin.y, forceMax.y),
                        Random::Range(forceMin.z, forceMax.z)};
    // VelocityChange ignores mass, so the rolled vector is the velocity gained. The same numbers
    // also set the spin.
    body->AddForce(velocity, ForceMode::VelocityChange);
    body->angularVelocity = velocity;
    body->landed.Add({this, &Grenade::Explode});
}

void Grenade::OnFixedStep() { body->AddForce(forceOverTime, ForceMode::Acceleration); }

void Grenade::Explode() {
    ExplosionManager* explosions = ExplosionManager::GetInstance();
    if (const auto* designed = explosion.Get<BulletInfo>(); designed && explosions) {
        // The template's BulletInfo stays as designed: its damage settings are copied, and only
        // the copy's damageBasic is replaced.
        BulletInfo cause;
        cause.CopyDamageFrom(*designed);
        cause.damageBasic = attackDamage;
        explosions->CreateExplosion(explosion, Position() + kUp * kExplosionHeight, 0, &cause);
    }
    Object().DestroyNow();
}
