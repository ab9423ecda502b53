#include "gameplay/survivors/weapons/MissileControler.h"

#include "combat/bullets/BulletInfo.h"
#include "engine/core/Time.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/survivors/weapons/RadaControler.h"

REGISTER_COMPONENT(MissileControler, FIELDS(rada));

namespace {
// The box around a missile that must be off the field before it is given up.
const Vec2 kOffFieldBox{6, 6};
}  // namespace

void MissileControler::OnWake() { info = &Require<BulletInfo>(); }

void MissileControler::OnDespawned() {
    state = State::none;
    isInstalled = false;
    target = nullptr;
    rada->Reset();
    info->Reset();
}

void MissileControler::Install(const std::vector<std::string>& targetTags, float speed, float turnRate, float damage) {
    if (isInstalled) return;
    isInstalled = true;
    moveVelocity = speed;
    rotationSpeed = turnRate;
    info->damageBasic = damage;
    rada->Install(targetTags);
    rada->FindTarget();
}

void MissileControler::SetUpMove() {
    if (isInstalled) state = State::move;
}

void MissileControler::SetTarget(SceneObject& newTarget) {
    if (!target) target = &newTarget;
}

void MissileControler::DestroyMissile() { Despawn(Object()); }

void MissileControler::OnFixedStep() {
    if (state != State::move) return;
    if (StaticObj::IsOutOfCamera(Position(), kOffFieldBox)) return DestroyMissile();

    Object().Move(Object().Forward() * moveVelocity * Time::Delta());
    if (target) {
        FaceToTarget(*target);
    } else {
        target = nullptr;
        rada->FindTarget();
    }
}

void MissileControler::FaceToTarget(const SceneObject& faced) {
    const Vec3 bearing = Normalized(faced.Position() - Position());
    if (bearing == Vec3{0}) return;
    const Quat rotation = Object().Rotation();
    const Quat turn{Object().Forward(), bearing};
    // A limited missile takes the turn itself as its goal. It so heads for half the bearing, which curves it in and
    // never lets it circle back down the field.
    Object().SetRotation(rotationSpeed == 0 ? turn * rotation
                                            : TurnTowards(rotation, turn, rotationSpeed * Time::kFixedStep));
}
