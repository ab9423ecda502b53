/*
 * Sorts what touches an enemy's hit shape and passes it to the controller that each kind returns
 * from Enemy. OnContact sends the four weapon tags straight to SetUpHit and leaves other shapes to
 * the kind's OnOtherContact, which the boss kind does not override. Particles come in by
 * OnParticleContact and skip that sorting.
 */
#include "combat/enemies/EnemyCheckCollider.h"

#include "combat/bullets/BulletParticleInfo.h"
#include "combat/enemies/EnemyControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "core/Constant.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Registration.h"
#include "gameplay/survivors/Survivor.h"

REGISTER_COMPONENT(EnemyCheckCollider);
REGISTER_COMPONENT(MonsterCheckCollider, FIELDS(monsterController));
REGISTER_COMPONENT(ObstacleCheckCollider, FIELDS(obstacleController));
REGISTER_COMPONENT(MiniBossCheckCollider, FIELDS(miniBossController));
REGISTER_COMPONENT(Boss00CheckCollider, FIELDS(bossControler));

namespace {

bool IsWeapon(const Shape& shape) {
    return shape.HasTag(Constant::tagBulletOfPlayer) || shape.HasTag(Constant::tagBulletOfPet) ||
           shape.HasTag(Constant::tagMissile) || shape.HasTag(Constant::tagExplosion);
}

// The aura counts only while there is a ship; MonsterCheckCollider tests the tag alone.
bool IsShipAura(const Shape& shape) { return shape.HasTag(Constant::tagSpeedUpAura) && PcPlayerManager::CurrentShip(); }

void KillIfSurvivor(const Shape& shape) {
    if (!shape.HasTag(Constant::tagPlayer)) return;
    // The player's tag is not enough: a shape with no Survivor above it is left alone.
    if (Survivor* survivor = shape.Object().GetInParents<Survivor>()) survivor->Die();
}

}  // namespace

// Both sides are active: the engine drops a contact whose bullet an earlier one has spent.
void EnemyCheckCollider::OnContact(Shape& other) {
    if (IsWeapon(other)) {
        Enemy().SetUpHit(other);
    } else {
        OnOtherContact(other);
    }
}

void EnemyCheckCollider::OnParticleContact(ParticleEmitter& emitter, Vec3 point) {
    BulletParticleInfo* stream = emitter.Get<BulletParticleInfo>();
    // An emitter without a BulletParticleInfo does nothing, and an inactive relay takes no
    // particle hits.
    if (stream && IsActive()) Enemy().SetUpHit(*stream, point);
}

void MonsterCheckCollider::OnOtherContact(Shape& other) {
    if (other.HasTag(Constant::tagSpeedUpAura)) Enemy().SetUpHit(other);
    // The bottom wall ends a monster without score, experience or items.
    if (other.HasTag(Constant::tagWallBottom)) Enemy().DestroyEnemy();
    KillIfSurvivor(other);
}

void ObstacleCheckCollider::OnOtherContact(Shape& other) {
    if (IsShipAura(other)) Enemy().SetUpHit(other);
    KillIfSurvivor(other);
}

void MiniBossCheckCollider::OnOtherContact(Shape& other) {
    if (IsShipAura(other)) Enemy().SetUpHit(other);
}
