// A survivor's grenade. It throws itself when it is made, and explodes on the ground or on the first shape that its own
// hears.
#pragma once

#include "engine/scene/Template.h"

class Body;

class Grenade : public Component {
    COMPONENT(Grenade, Component)

public:
    void OnEnable() override;
    void OnContact(Shape&) override { Explode(); }

    float attackDamage = 0;

private:
    void OnFixedStep() override;
    void Explode();

    Handle<Body> body;
    Template explosion;
    Vec3 forceMin{0}, forceMax{0};  // Bounds of the start velocity.
    Vec3 forceOverTime{0};          // An acceleration.
};
