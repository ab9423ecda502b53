/*
 * Picks one look at random on each Install, then flies in two stages: down until the height is 1
 * or less, then at the second speed until it has left the field, where it destroys itself.
 */
#include "combat/bosses/Boss01SummoningObjectController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "gameplay/world/BackgroundManager.h"

REGISTER_COMPONENT(Boss01SummoningObjectController, FIELDS(rotationSpeed, flyDownSpeed, flyUpSpeed, spriteObjects));

namespace {

constexpr float kRollingHeight = 1;

}  // namespace

void Boss01SummoningObjectController::Install(int newHpLevel, int newAtkLevel) {
    ObstacleController::Install(newHpLevel, newAtkLevel);
    const int lookCount = static_cast<int>(spriteObjects.size());
    const int shown = Random::Range(0, lookCount);
    for (int i = 0; i < lookCount; ++i) spriteObjects[i]->SetActive(i == shown);
}

Routine Boss01SummoningObjectController::Move() {
    while (Position().y > kRollingHeight) {
        Fly(flyDownSpeed);
        co_await NextFrame();
    }
    while (!HasLeftField()) {
        Fly(flyUpSpeed);
        co_await NextFrame();
    }
    DestroyEnemy();
}

void Boss01SummoningObjectController::Fly(Vec3 velocity) {
    // The ground's speed is taken off Z, so a Z of -2 over ground moving at 5 gives -7 units a
    // second.
    Object().Move(Vec3{0, velocity.y, velocity.z - BackgroundManager::GroundSpeed()} * Time::Delta());
    // Multiplying on the left keeps the turn about the world's X, whatever the present rotation.
    Object().SetRotation(FromEuler(-rotationSpeed * Time::Delta(), 0, 0) * Object().Rotation());
}
