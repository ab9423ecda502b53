// A survivor's homing missile. It has a BulletInfo beside it, a child with the shape tagged "Missile", and a child
// "Rada" that finds its targets. Enemies call DestroyMissile when it hits.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class BulletInfo;
class RadaControler;

class MissileControler : public Component {
    COMPONENT(MissileControler, Component)

public:
    enum class State { none, move };

    // Once for each spawn. `turnRate` is in degrees a second; 0 turns at once.
    void Install(const std::vector<std::string>& targetTags, float speed, float turnRate, float damage);
    void SetUpMove();
    // Ignored while it has a target.
    void SetTarget(SceneObject& newTarget);
    void FaceToTarget(const SceneObject& faced);
    void DestroyMissile();

    void OnWake() override;
    void OnDespawned() override;

    State state = State::none;
    Handle<SceneObject> target;
    Handle<BulletInfo> info;

private:
    void OnFixedStep() override;

    float moveVelocity = 0;
    float rotationSpeed = 0;
    bool isInstalled = false;
    Handle<RadaControler> rada;
};
