/*
 * Replaces the monster's drift with a walking agent that paces without end. SetUpMove starts the
 * Pace routine, which alternates between a leg down to kNearZ and a leg up to kFarZ, and Walk
 * gives the agent its goal and fits the animation to each leg.
 */
#include "combat/enemies/monsters/MonsterTutorial1stWaveController.h"

#include "core/Constant.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Shape.h"
#include "engine/physics/WalkingAgent.h"
#include "engine/scene/Registration.h"
#include "gameplay/waves/WaveManagerInfo.h"

REGISTER_COMPONENT(MonsterTutorial1stWaveController, FIELDS(navMeshAgent, moveForwardSpeed, moveBackwardSpeed));

namespace {

constexpr float kNearZ = 10;
constexpr float kFarZ = 30;
constexpr float kWalkBackDistance = 100;  // From the end of the waves.
constexpr float kSlowestAnimation = 0.2f;
constexpr float kFastestAnimation = 100;

}  // namespace

// Its state stays `none` and its drift never runs, so the field's speed changes leave it alone.
void MonsterTutorial1stWaveController::SetUpMove() {
    StartRoutine(CheckForCanBeDamaged());
    StartRoutine(Pace());
}

void MonsterTutorial1stWaveController::SetUpHit(Shape& other) {
    // The base class stops only the drift, which is idle here, so the agent has to be halted
    // separately before the monster is thrown.
    if (other.HasTag(Constant::tagSpeedUpAura)) navMeshAgent->Stop();
    MonsterControler::SetUpHit(other);
}

Routine MonsterTutorial1stWaveController::Pace() {
    const WaveManagerInfo& field = WaveManagerInfo::Current();
    while (true) {
        body->SetLocalEuler({0, 180, 0});
        // Going down, the ground scrolls along with the monster: with the field at 5 and a pace of
        // 3 it moves at 8 on screen but walks at 3 over the ground.
        Walk(field.posYEndOfWave, field.scrollingSpeedNormal() + moveBackwardSpeed, moveBackwardSpeed);
        co_await Until([this] { return Position().z <= kNearZ; });

        body->SetLocalRotation(kNoRotation);
        // Going up, it walks against the scrolling: to climb the screen at 3 while the field runs
        // at 5, its feet must cover 8.
        Walk(field.posYEndOfWave + kWalkBackDistance, moveForwardSpeed,
             field.scrollingSpeedNormal() + moveForwardSpeed);
        co_await Until([this] { return Position().z >= kFarZ; });
    }
}

void MonsterTutorial1stWaveController::Walk(float toZ, float speedOnScreen, float speedOverGround) {
    navMeshAgent->speed = speedOnScreen;
    navMeshAgent->SetDestination({Position().x, Position().y, toZ});
    // A ground speed of 3 plays the walk at 3 / 4.5, about 0.67 of its normal rate. A speed of 0.5
    // would give 0.11 and is raised to 0.2, so the legs keep moving.
    animator->speed = std::clamp(speedOverGround / animationWalkSpeed, kSlowestAnimation, kFastestAnimation);
}
