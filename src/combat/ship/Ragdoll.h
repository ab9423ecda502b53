// Turns an actor's art into loose, jointed parts when it dies; the ship and the survivors have one. It goes on the
// object that has the `art`, which becomes the main body. Each sprite below gets a body of its own when first needed,
// so a template lists none.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Body;

class Ragdoll : public Component {
    COMPONENT(Ragdoll, Component)

public:
    // Lets the parts loose, and throws them with a tumble.
    void Launch(Vec3 velocity);
    // With each component of the velocity drawn between the bounds.
    void Launch(Vec3 minVelocity, Vec3 maxVelocity);

    void EnableAllDragdollParts() { SetLoose(true); }
    void DisablesAllDragdollParts() { SetLoose(false); }
    void ResetVelocity();
    // Breaks the joints and scatters the parts from a point that far from the main body.
    void Explode(Vec3 offset, float force);

    // Moves a shadow under the main body, at the height that it has.
    void PlaceShadow(SceneObject& shadow, float offsetZ = 0) const;

    Handle<Body> mainBody;  // Absent until the parts are first let loose.

private:
    void Refresh();
    Body& AddBody(SceneObject& part);
    void SetLoose(bool isLoose);

    float gravity = 40;
    float bounciness = 0.4f;
    float tumble = 9;  // The fastest spin of a launch, in radians a second.
    float slack = 0.3f;
    float swing = 50;

    std::vector<Handle<Body>> dragdollBodies;
};
