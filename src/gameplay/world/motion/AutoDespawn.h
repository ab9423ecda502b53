// Two ways for a pooled object to go back to its pool by itself.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Animator;

// A while after it is enabled.
class AutoDespawn : public Component {
    COMPONENT(AutoDespawn, Component)

public:
    void SelfDespawn();

    void OnEnable() override { CallAfter(selfDestructionTime, {this, &AutoDespawn::SelfDespawn}); }
    void OnDisable() override { CancelCalls(); }

private:
    float selfDestructionTime = 0;
};

// When an animation, which it starts on being enabled, has played.
class AutoPlayAnimatorAndDespawn : public Component {
    COMPONENT(AutoPlayAnimatorAndDespawn, Component)

public:
    void OnEnable() override { StartRoutine(PlayAndDespawn()); }
    void OnDisable() override { StopRoutines(); }

private:
    Routine PlayAndDespawn();

    Handle<Animator> anim;
    std::string stateName;
};
