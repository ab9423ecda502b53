// The laser gun's bullet: a beam from the gun to its target that fades and narrows, while a hit body runs along it. The
// first enemy that the body touches switches it off, so a beam hurts once.
#pragma once

#include "combat/bullets/BulletControler.h"

class Line;

class LaserBulletController : public BulletControler {
    COMPONENT(LaserBulletController, BulletControler)

public:
    void SetUpFire(Vec3 posStart, SceneObject& target, float duration);
    void ResetData() override;

    Handle<Line> lineRenderer;
    PerElement<Sprite> beams;
    float aimHeight = 0;  // Above the target's feet.

private:
    Routine Fire(float duration);
    // From 1, fresh, to 0, gone.
    void ShowStrength(float strength);
    void ChaseTarget(float secondsLeft);
    Vec3 AimPoint() const { return targetLocked->Position() + kUp * aimHeight; }
};
