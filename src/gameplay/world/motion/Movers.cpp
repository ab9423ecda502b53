/*
 * Three of the movers add a little each frame, scaled by the frame time so that the pace doesn't
 * hang on the frame rate; the fourth sets a position once per enabling.
 */
#include "gameplay/world/motion/Movers.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "gameplay/waves/WaveManagerInfo.h"

REGISTER_COMPONENT(FollowBackgroundController);
REGISTER_COMPONENT(MoveDown, FIELDS(direction, speed));
REGISTER_COMPONENT(SelfRotate, FIELDS(myTransform, speed));
REGISTER_COMPONENT(PositionRandomMizer, FIELDS(localPosition, randomX, randomY, randomZ, xRange, yRange, zRange));

void FollowBackgroundController::OnUpdate() {
    Object().Move({0, 0, -WaveManagerInfo::Current().scrollingSpeed() * Time::Delta()});
}

// Normalizing leaves the pace to speed alone: direction {3, 4} at speed 10 covers 6 along X and 8
// along Y a second.
void MoveDown::OnUpdate() { Object().Move(Normalized({direction, 0}) * speed * Time::Delta()); }

void SelfRotate::OnUpdate() {
    SceneObject& turned = myTransform ? *myTransform : Object();
    // Normalized each frame, so that rounding errors don't build up.
    turned.SetLocalRotation(glm::normalize(turned.LocalRotation() * FromEuler(0, 0, speed * Time::Delta())));
}

void PositionRandomMizer::OnEnable() {
    Vec3 position = localPosition ? Object().LocalPosition() : Position();
    if (randomX) position.x = Random::Range(xRange.x, xRange.y);
    if (randomY) position.y = Random::Range(yRange.x, yRange.y);
    if (randomZ) position.z = Random::Range(zRange.x, zRange.y);
    localPosition ? Object().SetLocalPosition(position) : SetPosition(position);
}
