/*
 * Carries an obstacle along with the ground from above the field to below it and then destroys it.
 * Run starts the movement and the damage check as two routines side by side. Hits and death go on
 * to EnemyControler, except that a speed-up aura knocks the obstacle aside instead.
 */
#include "combat/enemies/obstacles/ObstacleController.h"

#include "core/Constant.h"
#include "core/analytics/FirebaseInit.h"
#include "engine/core/Time.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Registration.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/waves/WaveManagerInfo.h"
#include "gameplay/world/BackgroundManager.h"

REGISTER_COMPONENT(ObstacleController, FIELDS(explosionPrefab, fireEffect));

namespace {

constexpr float kStartAboveField = 18;
constexpr float kEndBelowField = 5;

}  // namespace

void ObstacleController::Run() {
    if (fireEffect) fireEffect->SetActive(FirebaseInit::haveFireOnObstacle);
    body->SetActive(true);
    StartRoutine(Move());
    StartRoutine(CheckForCanBeDamaged());
}

Routine ObstacleController::Move() {
    PlaceAboveField(kStartAboveField);
    while (!HasLeftField()) {
        // The ground speed is read anew each frame, so the obstacle keeps pace when the scrolling
        // changes. At a speed of 6, a frame of 0.02 seconds moves it by 0.12.
        Object().Move(-kForward * BackgroundManager::GroundSpeed() * Time::Delta());
        co_await NextFrame();
    }
    DestroyEnemy();
}

// The margin lets it pass the bottom edge before it goes: with the bottom at -10 it has left at
// -15.
bool ObstacleController::HasLeftField() const { return Position().z <= StaticObj::FieldBottom() - kEndBelowField; }

void ObstacleController::SetUpHit(Shape& other) {
    if (other.HasTag(Constant::tagSpeedUpAura)) {
        KnockAside(other);
    } else {
        EnemyControler::SetUpHit(other);
    }
}

void ObstacleController::SetUpDie(bool moveEffectDie) {
    // The explosion is given the field's scrolling speed because the obstacle has no pace of its
    // own.
    Explode(explosionPrefab, WaveManagerInfo::Current().scrollingSpeed());
    EnemyControler::SetUpDie(moveEffectDie);
}
