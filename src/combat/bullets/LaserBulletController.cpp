/*
 * Runs one beam per life. SetUpFire works only on an installed bullet in state none; it locks the
 * target, draws the line and starts Fire, which each frame moves the line's end and the body,
 * fades the beam, and destroys the bullet when time is up. ResetData restores the full strength
 * that Fire has faded to nothing.
 */
#include "combat/bullets/LaserBulletController.h"

#include "engine/core/Time.h"
#include "engine/particles/Ribbon.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(LaserBulletController, FIELDS(lineRenderer, beams, aimHeight));

namespace {

constexpr float kBeamWidth = 0.6f;

}  // namespace

void LaserBulletController::ResetData() {
    BulletControler::ResetData();
    ShowStrength(1);
    body->SetActive(false);
}

void LaserBulletController::SetUpFire(Vec3 posStart, SceneObject& target, float duration) {
    if (!isInstalled || state != State::none) return;
    state = State::move;
    targetLocked = &target;
    lineRenderer->sprite = beams.For(info->element);
    lineRenderer->points = {posStart, AimPoint()};
    body->SetPosition(posStart);
    body->SetActive(true);
    StartRoutine(Fire(duration));
}

Routine LaserBulletController::Fire(float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        // Without a target the body goes off, which also keeps ChaseTarget from reading the lost
        // target through AimPoint; the beam fades on where it last ended.
        if (!targetLocked) body->SetActive(false);
        if (body->IsActive()) ChaseTarget(duration - elapsed);
        elapsed += Time::Delta();
        // The last step can overshoot: 0.52 s of 0.5 s would give -0.04, which the clamp makes 0.
        ShowStrength(Clamp01(1 - elapsed / duration));
        co_await NextFrame();
    }
    DestroyBullet();
}

void LaserBulletController::ShowStrength(float strength) {
    lineRenderer->startColor = lineRenderer->endColor = kWhite.WithAlpha(strength);
    lineRenderer->startWidth = lineRenderer->endWidth = kBeamWidth * strength;
}

void LaserBulletController::ChaseTarget(float secondsLeft) {
    const Vec3 aim = AimPoint();
    const Vec3 from = body->Position();
    lineRenderer->SetPoint(1, aim);
    body->SetPosition(Lerp(from, aim, glm::distance(from, aim) / secondsLeft * Time::Delta()));
}
