// The boomerang gun's bullet. At the end of its straight flight it slows to a stop, turns, and homes back on its gun.
// With the gun gone it flies off the field.
#pragma once

#include "combat/bullets/BulletControler.h"

class GunBoomerangController;
class MyCollider2D;

class BoomerangController : public BulletControler {
    COMPONENT(BoomerangController, BulletControler)

public:
    enum class SubState { none, returning };

    void SetUpReturnToGun(GunBoomerangController* thrower);
    void SetUpReturn();
    void ResetData() override;

    Handle<MyCollider2D> myCollider;  // It is caught when this overlaps the gun's.
    Handle<SceneObject> compass;      // Points the way it flies.
    float rotSpeed = 360;             // Degrees a second, on the way back.

    SubState currentSubState = SubState::none;

protected:
    void OnArrived() override { SetUpReturn(); }

private:
    Routine Return();
    Routine ChangeSpeed(float from, float to);
    void Advance(float currentSpeed);
    bool HasFinished() const;

    Handle<GunBoomerangController> gun;
};
