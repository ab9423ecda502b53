/*
 * Shakes an object by putting it at a random offset from a stored origin at each step. Begin sets
 * the time and strength and starts the Shake routine if none runs; the routine holds the strength
 * until canDecay is set, by the clock or by SetUpStopShake, then lowers it to zero and restores
 * the origin. OnWake must run first, since it stores both origins and the default strength.
 */
#include "gameplay/camera/ShakeController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ShakeController,
                   FIELDS(m_shakeIntensity, m_shakeDecay, isChangePosition, isChangeRotation, canShake));

namespace {

constexpr float kStepLength = Time::kFixedStep / 10;
constexpr float kTurnPerIntensity = 0.1f;

// A shake goes on through a pause, so it must not draw from the game's generator.
RandomStream chance;

float Wobble(float extent) { return chance.Range(-extent, extent); }

// Draws from the cube and rejects points outside the sphere, which keeps the spread even in all
// directions.
Vec3 InsideUnitSphere() {
    while (true) {
        const Vec3 point{Wobble(1), Wobble(1), Wobble(1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Quat Wobbled(Quat rotation, float extent) {
    return glm::normalize(rotation + Quat{Wobble(extent), Wobble(extent), Wobble(extent), Wobble(extent)});
}

}  // namespace

ShakeController* ShakeController::OfMainCamera() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Object().GetInParents<ShakeController>() : nullptr;
}

void ShakeController::OnWake() {
    worldOrigin = {Position(), Object().Rotation()};
    localOrigin = {Object().LocalPosition(), Object().LocalRotation()};
    save_shakeIntensity = m_shakeIntensity;
    fixedDeltaTime = kStepLength;
}

// The routine is stopped before the pose is restored, so that no later step can displace the
// object again.
void ShakeController::Reset() {
    shaking.Stop();
    state = State::none;
    canDecay = false;
    TakePose(localOrigin, true);
}

void ShakeController::Begin(float time, float intensity, bool local) {
    timeShake = time;
    countTimeShake = 0;
    canDecay = false;
    m_shakeIntensity = intensity > 0 ? intensity : save_shakeIntensity;
    // A running routine picks up the new time and strength at its next step but keeps the space,
    // world or local, that it started in.
    if (shaking.IsRunning()) return;
    state = State::shake;
    shaking = StartRoutine(Shake(local));
}

void ShakeController::SetUpStopShake() {
    if (state == State::shake) canDecay = true;
}

Routine ShakeController::Shake(bool local) {
    const Pose origin = local ? localOrigin : worldOrigin;
    while (true) {
        // While canShake is false the routine idles: neither the time nor the strength runs down.
        if (canShake) {
            TakePose({origin.position + InsideUnitSphere() * m_shakeIntensity,
                      Wobbled(origin.rotation, m_shakeIntensity * kTurnPerIntensity)},
                     local);
            countTimeShake += fixedDeltaTime;
            if (timeShake != kUntilStopped && countTimeShake >= timeShake) canDecay = true;
            // At a strength of 0.5 and a decay of 0.03 the fade takes 17 steps. A time of 0 starts
            // the fade in the first step.
            if (canDecay) m_shakeIntensity -= m_shakeDecay;
            if (canDecay && m_shakeIntensity <= 0) break;
        }
        co_await RealSeconds(fixedDeltaTime);
    }
    state = State::none;
    canDecay = false;
    TakePose(origin, local);
}

void ShakeController::TakePose(const Pose& pose, bool local) {
    if (isChangePosition) local ? Object().SetLocalPosition(pose.position) : SetPosition(pose.position);
    if (isChangeRotation) local ? Object().SetLocalRotation(pose.rotation) : Object().SetRotation(pose.rotation);
}
