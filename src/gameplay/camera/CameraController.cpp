/*
 * Tweens the camera between two poses, with a slower way out (2 s) than back (0.5 s). Both actions
 * go through MoveTo, and the way back relies on the pose that OnWake stored.
 */
#include "gameplay/camera/CameraController.h"

#include "engine/scene/Registration.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(CameraController, FIELDS(speedupPosition, speedupRotation),
                   ACTIONS(MoveToSpeedUpPosition, MoveToDefaultPosition));

namespace {

constexpr float kTimeToSpeedUpPose = 2;
constexpr float kTimeToDefaultPose = 0.5f;

}  // namespace

void CameraController::OnWake() {
    defaultPosition = Position();
    defautRotation = Object().Euler();
}

void CameraController::MoveToSpeedUpPosition() { MoveTo(speedupPosition, speedupRotation, kTimeToSpeedUpPose); }

void CameraController::MoveToDefaultPosition() { MoveTo(defaultPosition, defautRotation, kTimeToDefaultPose); }

void CameraController::MoveTo(Vec3 position, Vec3 rotation, float seconds) {
    // Ends the tweens of an unfinished move first; otherwise the old and the new move would both
    // write the pose.
    Tween::StopAll(Object());
    Tween::Move(Object(), position, seconds).With(Ease::OutQuad);
    Tween::Rotate(Object(), rotation, seconds).With(Ease::OutQuad);
}
