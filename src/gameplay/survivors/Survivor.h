// A rescued fighter that walks in the chain behind the ship while its weapon fires by itself. Whatever hurts it finds
// it above a shape tagged "Player" and calls Die.
#pragma once

#include "engine/scene/Template.h"

class Animator;
class Ragdoll;
class SurvivorAttack;
class SurvivorGroup;

class Survivor : public Component {
    COMPONENT(Survivor, Component)

public:
    // Starts to follow, again after being hidden.
    void Run();
    void Die();
    // Silently, and it stays where it falls.
    void DieWithPC();

    Handle<SurvivorAttack> survivalAttack;

    Handle<SurvivorGroup> group;
    Handle<SceneObject> transformToFollow;
    bool isDead = false;

private:
    Routine Follow();
    Routine KeepShadowUnderBody();
    void Fall(Vec3 forceMin, Vec3 forceMax);

    Template effectDie;
    float smoothTimeToFollowPlayer = 1;  // In frames.
    Handle<Animator> animator;
    Handle<Ragdoll> dragdoll;
    Vec3 dieForceMin{0}, dieForceMax{0};
    Vec3 dieWithPCForceMin{0}, dieWithPCForceMax{0};
    Handle<SceneObject> hitShape;
    Handle<SceneObject> transformShadow;
};
