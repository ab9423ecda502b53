/*
 * Gives an actor's sprites physics bodies and joints, and switches them between held and loose.
 * Refresh fills the list of bodies that the later calls go through. Launch throws the jointed
 * whole by its main body, while Explode breaks the joints and pushes each part by itself.
 */
#include "combat/ship/Ragdoll.h"

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Ragdoll, FIELDS(gravity, bounciness, tumble, slack, swing));

namespace {

constexpr float kExplosionRadius = 5;

}  // namespace

Body& Ragdoll::AddBody(SceneObject& part) {
    Body& body = part.GetOrAdd<Body>();
    body.gravity = gravity;
    body.bounciness = bounciness;
    dragdollBodies.push_back(&body);
    return body;
}

void Ragdoll::Refresh() {
    mainBody = &AddBody(Object());
    for (SceneObject* part : Object().Children()) {
        if (!part->Get<SpriteRenderer>()) continue;
        AddBody(*part);
        Joint& joint = part->Add<Joint>();
        joint.slack = slack;
        joint.swing = swing;
    }
}

void Ragdoll::SetLoose(bool isLoose) {
    // Holding parts that were never loose builds nothing, since the list is still empty.
    if (isLoose && !mainBody) Refresh();
    for (Body* body : dragdollBodies) body->isKinematic = !isLoose;
}

void Ragdoll::ResetVelocity() {
    for (Body* body : dragdollBodies) body->velocity = body->angularVelocity = Vec3(0);
}

void Ragdoll::Launch(Vec3 velocity) {
    EnableAllDragdollParts();
    // The parts lose their old motion too, so a second launch does not add to the first.
    ResetVelocity();
    mainBody->velocity = velocity;
    // The art is flat, so it spins in its own plane and is never seen edge on.
    const float spin = Random::Range(tumble / 2, tumble);
    // The spin takes the sign opposite to velocity.x. With a tumble of 9, a launch towards
    // positive x turns at between -4.5 and -9.
    mainBody->angularVelocity = Object().Forward() * std::copysign(spin, -velocity.x);
}

void Ragdoll::Launch(Vec3 minVelocity, Vec3 maxVelocity) {
    Vec3 velocity;
    for (int axis = 0; axis < 3; ++axis) velocity[axis] = Random::Range(minVelocity[axis], maxVelocity[axis]);
    Launch(velocity);
}

void Ragdoll::Explode(Vec3 offset, float force) {
    EnableAllDragdollParts();
    // The joints are not made again, since Refresh runs only while mainBody is absent.
    for (Joint* joint : Object().GetAllInChildren<Joint>()) joint->Remove();
    const Vec3 origin = Position() + offset;
    for (Body* body : dragdollBodies) {
        body->velocity = Vec3(0);
        body->AddExplosionForce(force, origin, kExplosionRadius);
    }
}

void Ragdoll::PlaceShadow(SceneObject& shadow, float offsetZ) const {
    shadow.SetPosition({Position().x, shadow.Position().y, Position().z + offsetZ});
}
