/*
 * Bursts a body into physical pieces. Explode gathers them round one point, pushes them apart and
 * starts BehaviorExplode, which keeps them solid for their lifetime, then lets them sink for a
 * second and despawns the object. Meanwhile OnFixedStep adds a steady force to each piece.
 */
#include "combat/enemies/monsters/BodyExplosion.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(BodyExplosion, FIELDS(rigidbodies, colliders, tranfromParent, force, offset, upwardModifier,
                                         positionRadius, lifetime, forceOverTime));

namespace {

constexpr float kBlastRadius = 10;
constexpr float kSinkingTime = 1;

Vec3 RandomOnUnitSphere() {
    // An even height and an even angle spread the points evenly over the sphere; a height of 0.6
    // leaves a radius of 0.8.
    const float height = Random::Range(-1.0f, 1.0f);
    const float angle = Random::Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace

void BodyExplosion::OnWake() {
    // Lists filled in beforehand are kept, and then joints and animator stay too.
    if (rigidbodies.empty()) RefreshComponents();
}

void BodyExplosion::RefreshComponents() {
    rigidbodies = Object().GetAllInChildren<Body>();
    colliders = Object().GetAllInChildren<Shape>();
    // Joints would hold the pieces together, and an animator could go on posing them.
    for (Joint* joint : Object().GetAllInChildren<Joint>()) joint->Remove();
    tranfromParent = &Object().Child(0);
    if (Animator* animator = Object().GetInChildren<Animator>()) animator->Remove();
}

void BodyExplosion::Explode() {
    const Vec3 centre = Position() + offset;
    for (Body* piece : rigidbodies) {
        piece->Object().SetParent(tranfromParent);
        piece->Object().SetLocalPosition(RandomOnUnitSphere() * positionRadius);
        // Clears the speed left from an earlier life, so that only this blast counts.
        piece->velocity = Vec3{0};
        piece->AddExplosionForce(force, centre, kBlastRadius, upwardModifier, ForceMode::VelocityChange);
    }
    StartRoutine(BehaviorExplode());
}

Routine BodyExplosion::BehaviorExplode() {
    SetSolid(true);
    co_await Seconds(lifetime);
    // With their shapes off, the pieces no longer rest on anything.
    SetSolid(false);
    co_await Seconds(kSinkingTime);
    Despawn(Object());
}

void BodyExplosion::SetSolid(bool solid) {
    for (Shape* collider : colliders) collider->SetEnabled(solid);
}

void BodyExplosion::OnFixedStep() {
    for (Body* piece : rigidbodies) piece->AddForce(forceOverTime);
}
