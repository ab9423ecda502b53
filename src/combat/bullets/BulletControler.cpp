/*
 * Carries a pooled bullet from its installation to its return to the pool. Install stores the
 * values of the shot, and then one of the SetUp methods moves it: a tween for the straight flight,
 * or a routine that turns and advances it by fixed steps. The flight with a first point ends by
 * starting a straight one. `isInstalled` and `state` decide whether a start is accepted, so
 * Install has to come first, and ResetData clears both for the next use.
 */
#include "combat/bullets/BulletControler.h"

#include "combat/bullets/BulletLook.h"
#include "combat/bullets/FieldSteering.h"
#include "core/Constant.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "engine/tween/Tween.h"
#include "gameplay/field/StaticObj.h"

REGISTER_COMPONENT(BulletControler, FIELDS(body, size));

namespace {

constexpr float kTurnRate = 480;  // Degrees a second.
const Vec2 kOutOfFieldBox{6, 6};

}  // namespace

void BulletControler::OnWake() {
    // The handles are looked up before ResetData, which also clears the critical roll in `info`.
    info = Get<BulletInfo>();
    look = Object().GetInChildren<BulletLook>();
    ResetData();
}

void BulletControler::ResetData() {
    // Routines and tweens stop first, so that nothing left of the last flight moves the object in
    // its next use.
    StopRoutines();
    Tween::StopAll(Object());
    Object().SetLocalScale(Vec3(1));
    styleMove = StyleMove::normal;
    state = State::none;
    isInstalled = false;
    targetLocked = nullptr;
    if (info) info->Reset();
}

void BulletControler::Install(BulletElement element, float sp, float damage, float armorPierceDamage,
                              float criticalChance, float slowRatio, bool penetration, Vec3 des,
                              float sizeOfBulletIncrease) {
    // Until ResetData clears the flag, a further call returns here and the first values stay.
    if (std::exchange(isInstalled, true)) return;
    destination = des;
    speed = sp;
    // An increase of 0.5 gives a scale of 1.5 in x and y.
    Object().SetLocalScale({1 + sizeOfBulletIncrease, 1 + sizeOfBulletIncrease, 1});
    if (look) look->Show(element);
    if (!info) return;
    info->element = element;
    info->damageBasic = damage;
    info->armorPierceDamage = armorPierceDamage;
    info->criticalChance = criticalChance;
    info->slowRatio = slowRatio;
    info->canPenetrated = penetration;
    // Looks the effects up by `info->element`, so the element has to be set by now.
    info->SetUpEffectHitAndCriticalAgain();
}

void BulletControler::SetUpMove(Ease easeType) {
    if (!isInstalled || state == State::move) return;
    state = State::move;
    // The speed fixes the duration, whatever the easing: a distance of 12 at speed 8 takes 1.5
    // seconds.
    timeToMove = glm::distance(Position(), destination) / speed;
    Tween::Move(Object(), destination, timeToMove).With(easeType).Then({this, &BulletControler::OnArrived});
}

void BulletControler::SetUpFollow(SceneObject* target) {
    if (!isInstalled || state == State::move) return;
    styleMove = StyleMove::follow;
    state = State::move;
    targetLocked = target;
    // Without a target AimAtTarget leaves this heading as it is, and the bullet flies straight on.
    zAngle = HeadingOf(Object().Rotation());
    AimAtTarget();
    Object().SetRotation(HeadingRotation(zAngle));
    StartRoutine(Follow());
}

Routine BulletControler::Follow() {
    do {
        co_await FixedStep();
        // Once the target is let go, `zAngle` keeps its last value, which carries the bullet on
        // out of the field.
        AimAtTarget();
        TurnToHeading(Object(), kTurnRate);
        SetPosition(AheadOf(Position(), Object().Rotation(), speed * Time::kFixedStep));
    } while (!StaticObj::IsOutOfCamera(Position(), kOutOfFieldBox));
    DestroyBullet();
}

void BulletControler::SetUpMoveToFirstPointAndShot(Vec2 firstPoint, float timeDelayToShot, float rangeShot,
                                                   bool orientate, SceneObject* target, Ease typeMoveToFirstPoint,
                                                   Ease typeToShot) {
    if (!isInstalled || state == State::moveToFirstPointAndShot) return;
    state = State::moveToFirstPointAndShot;
    targetLocked = orientate ? target : nullptr;
    StartRoutine(MoveToFirstPointAndShot(firstPoint, timeDelayToShot, rangeShot, typeMoveToFirstPoint, typeToShot));
}

Routine BulletControler::MoveToFirstPointAndShot(Vec2 firstPoint, float timeDelayToShot, float rangeShot,
                                                 Ease typeMoveToFirstPoint, Ease typeToShot) {
    const float seconds = glm::distance(OnField(Position()), firstPoint) / speed;
    co_await Tween::Move(Object(), AtHeight(firstPoint, Position().y), seconds).With(typeMoveToFirstPoint);

    for (float turned = 0; turned < timeDelayToShot; turned += Time::kFixedStep) {
        co_await FixedStep();
        zAngle = HeadingTo(Position(), destination);
        // Replaces the heading to `destination` while there is an active target.
        AimAtTarget();
        TurnToHeading(Object(), kTurnRate);
    }
    // The shot follows the rotation reached by now, which may still lag behind the target. With
    // the target gone, `destination` stays as installed.
    if (targetLocked) destination = AheadOf(Position(), Object().Rotation(), rangeShot);
    // Accepted because `state` is still moveToFirstPointAndShot; in state move it would return at
    // once.
    SetUpMove(typeToShot);
}

// A target that has died reads as absent, even once its pooled object is back as another enemy. One that is only put
// away, as a boomerang's gun may be, is let go.
void BulletControler::AimAtTarget() {
    if (targetLocked && !targetLocked->IsActive()) targetLocked = nullptr;
    if (targetLocked) zAngle = HeadingTo(Position(), targetLocked->Position());
}

void BulletControler::TurnToHeading(SceneObject& pointer, float degreesPerSecond) const {
    pointer.SetRotation(TurnTowards(pointer.Rotation(), HeadingRotation(zAngle), degreesPerSecond * Time::kFixedStep));
}

// Also when a parent is inactive: a boss's shots hang below its wave, which may have ended.
void BulletControler::DestroyBullet() {
    if (Object().IsActiveSelf()) Despawn(Object());
}

void BulletControler::OnParticleContact(ParticleEmitter& emitter, Vec3) {
    if (emitter.Object().HasTag(Constant::tagBulletOfPlayer)) DestroyBullet();
}
