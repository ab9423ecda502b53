// The pieces of a killed monster, thrown apart. The monster spawns it from the pool "Effects" and calls Explode; it
// returns there once the pieces have sunk into the ground.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Body;

class BodyExplosion : public Component {
    COMPONENT(BodyExplosion, Component)

public:
    void Explode();
    // Makes pieces of all the bodies below it, freed of joints and animation. A template that lists none gets this as
    // it wakes.
    void RefreshComponents();

    void OnWake() override;

private:
    void OnFixedStep() override;
    Routine BehaviorExplode();
    void SetSolid(bool solid);

    std::vector<Handle<Body>> rigidbodies;
    std::vector<Handle<Shape>> colliders;
    Handle<SceneObject> tranfromParent;
    float force = 0;
    Vec3 offset{0};  // Of the blast's centre.
    float upwardModifier = 0;
    float positionRadius = 0;
    float lifetime = 1;
    Vec3 forceOverTime{0};
};
