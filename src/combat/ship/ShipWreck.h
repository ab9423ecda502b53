// The dead ship: it throws the model as loose parts and brings the world to a stop. It also keeps the shadow under the
// model, alive or dead.
#pragma once

#include "combat/ship/ShipPart.h"

class Ragdoll;

class ShipWreck : public ShipPart {
    COMPONENT(ShipWreck, ShipPart)

public:
    void KnockUpAndDestroy();
    void FlyToCameraAndDestroy();
    // Scatters the parts, and spares the survivors.
    void ExplodeAndDetroy();

private:
    void OnLateUpdate() override;
    void ShutDown();
    static void StopWorld();

    Handle<Ragdoll> dragdoll;
    Handle<Shape> bodyCollider;
    Handle<SceneObject> transformShadow;
    Handle<SceneObject> smoke;  // Shown on the wreck.
    Vec3 dieForceMin{0};
    Vec3 dieForceMax{0};
    float flyToCameraForce = 0;
    Vec3 explosionOffset{0};
    float explosionForce = 0;
};
