/*
 * Turns each change of the drone count into a smooth move of the camera in local y and z. The
 * event manager calls OnChangeDroneAmount while the component is enabled, and each call replaces
 * the running Approach routine. Local x is left as it is.
 */
#include "gameplay/camera/CameraZoom.h"

#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayEventManager.h"
#include "gameplay/field/SmoothDamp.h"

REGISTER_COMPONENT(CameraZoom, FIELDS(distanceAddPerDrone, smoothTime));

namespace {

constexpr float kMaxSpeed = 10;

}  // namespace

void CameraZoom::OnWake() { originPosition = Object().LocalPosition(); }

void CameraZoom::OnEnable() {
    if (GamePlayEventManager* events = GamePlayEventManager::singleton) {
        events->callbackOnChangeDroneAmount.Add({this, &CameraZoom::OnChangeDroneAmount});
    }
}

void CameraZoom::OnDisable() {
    if (GamePlayEventManager* events = GamePlayEventManager::singleton) {
        events->callbackOnChangeDroneAmount.Remove({this, &CameraZoom::OnChangeDroneAmount});
    }
}

void CameraZoom::OnChangeDroneAmount(int newDroneAmount) {
    // Approach never ends by itself, so the old one must stop before another starts, or two would
    // pull at the same position.
    StopRoutines();
    // Measured from the waking position, not the current one, so that repeated changes do not add
    // up.
    StartRoutine(Approach(originPosition + static_cast<float>(newDroneAmount) * distanceAddPerDrone));
}

Routine CameraZoom::Approach(Vec3 destination) {
    Vec3 velocity{0};
    while (true) {
        co_await EndOfFrame();
        Vec3 position = Object().LocalPosition();
        position.y = SmoothDamp(position.y, destination.y, velocity.y, smoothTime, Time::Delta(), kMaxSpeed);
        position.z = SmoothDamp(position.z, destination.z, velocity.z, smoothTime, Time::Delta(), kMaxSpeed);
        Object().SetLocalPosition(position);
    }
}
