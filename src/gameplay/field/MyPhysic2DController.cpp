/*
 * Moves an item step by step in a routine: each frame first updates the velocity, by gravity or a
 * bounce, and then the position. Both steps ask isGrounded, so a bounce set in the first lets the
 * second lift the item.
 */
#include "gameplay/field/MyPhysic2DController.h"

#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "gameplay/world/BackgroundManager.h"

REGISTER_COMPONENT(MyPhysic2DController, FIELDS(myCollider, myTransform));

void MyPhysic2DController::Install() {
    physicScale = Vec3(1);
    touchGroundCount = 0;
}

void MyPhysic2DController::AddForce(Vec3 velocity) { startVelocity = veclocity = velocity; }

void MyPhysic2DController::Run() {
    // Two routines at once would move the item twice a frame.
    motion.Stop();
    motion = StartRoutine(DoActionUpdate());
}

bool MyPhysic2DController::isGrounded() const {
    // The position is the item's middle: with a height of 1 it lands at y 0.5. A rising item never
    // counts as grounded, or it could not bounce off.
    return veclocity.y <= 0 && myTransform->Position().y + myCollider->sizeZ / 2 <= groundZ;
}

Routine MyPhysic2DController::DoActionUpdate() {
    while (true) {
        co_await NextFrame();
        UpdateVelocity();
        UpdateAgainPosition();
    }
}

void MyPhysic2DController::UpdateVelocity() {
    if (!isGrounded()) {
        veclocity += (touchGroundCount > 0 ? gravity + force : gravity) * Time::Delta();
    } else if (isGoldMove) {
        // Restores the full launch speed, so bounces do not lose height.
        veclocity.y = startVelocity.y;
        if (touchGroundCount++ == 0) veclocity.z = 0;
    }
}

void MyPhysic2DController::UpdateAgainPosition() {
    Vec3 position = myTransform->Position();
    Vec3 velocity = veclocity;
    if (isGrounded()) {
        position.y = groundZ + myCollider->sizeZ / 2;
        velocity = Vec3(0);
    }
    // Applied to resting items too, so they travel with the ground.
    velocity.z -= BackgroundManager::GroundSpeed();
    myTransform->SetPosition(position + velocity * Time::Delta() * physicScale);
}
