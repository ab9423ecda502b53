/*
 * Brings a thrown bullet back: it slows along its path, turns round, pauses, speeds up again and
 * then homes until it is done. SetUpReturnToGun gives it the thrower as its target; SetUpReturn
 * starts the routine, and the sub-state keeps a second call from starting another until ResetData
 * clears it.
 */
#include "combat/bullets/BoomerangController.h"

#include "combat/bullets/FieldSteering.h"
#include "combat/guns/variants/GunBoomerangController.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "gameplay/field/MyCollider2D.h"
#include "gameplay/field/StaticObj.h"

REGISTER_COMPONENT(BoomerangController, FIELDS(myCollider, compass, rotSpeed));

namespace {

constexpr int kSpeedChangeSteps = 30;
constexpr float kTurningPause = 0.1f;
const Vec2 kOutOfFieldBox{2, 2};

}  // namespace

void BoomerangController::SetUpReturnToGun(GunBoomerangController* thrower) {
    if (!isInstalled) return;
    gun = thrower;
    targetLocked = thrower ? &thrower->Object() : nullptr;
}

void BoomerangController::SetUpReturn() {
    if (!isInstalled || state != State::move || currentSubState == SubState::returning) return;
    currentSubState = SubState::returning;
    StartRoutine(Return());
}

void BoomerangController::ResetData() {
    BulletControler::ResetData();
    currentSubState = SubState::none;
    gun = nullptr;
}

Routine BoomerangController::Return() {
    co_await ChangeSpeed(speed, 0);
    // The half turn is set before aiming, and the compass snaps to the result at once; later turns
    // go through TurnToHeading at rotSpeed.
    zAngle = HeadingOf(compass->Rotation()) + 180;
    AimAtTarget();
    compass->SetRotation(HeadingRotation(zAngle));
    co_await Seconds(kTurningPause);
    co_await ChangeSpeed(0, speed);

    do {
        co_await FixedStep();
        AimAtTarget();
        TurnToHeading(*compass, rotSpeed);
        Advance(speed);
    } while (!HasFinished());
    DestroyBullet();
}

Routine BoomerangController::ChangeSpeed(float from, float to) {
    for (int step = 0; step < kSpeedChangeSteps; ++step) {
        co_await FixedStep();
        // The step never reaches 30, so the end speed is approached but not met: slowing from 6 to
        // 0, the last step still moves at 0.2.
        Advance(Lerp(from, to, static_cast<float>(step) / kSpeedChangeSteps));
    }
}

void BoomerangController::Advance(float currentSpeed) {
    SetPosition(AheadOf(Position(), compass->Rotation(), currentSpeed * Time::kFixedStep));
}

bool BoomerangController::HasFinished() const {
    // Without a thrower there is nothing to touch, so leaving the camera's box ends the flight
    // instead.
    if (targetLocked && gun) return myCollider->IsOverLap(*gun->myCollider);
    return StaticObj::IsOutOfCamera(Position(), kOutOfFieldBox);
}
