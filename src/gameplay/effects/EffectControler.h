// On the root of every effect. After one set-up call the effect follows an object, drifts down the field or stands
// still, and returns to its pool by itself.
#pragma once

#include "engine/scene/Component.h"
#include "gameplay/field/FieldDrift.h"

class EffectControler : public Component {
    COMPONENT(EffectControler, Component)

public:
    enum class State { none, move, follow };

    static constexpr float kStandTime = 2;

    // Until the object is gone or hidden.
    void SetUpFollowObj(SceneObject& followed);
    // Drifts to the destination's z; at a speed of 0 or less it stands for kStandTime.
    void SetUpMove(float speed, Vec3 destination);
    void SelfDestruction();

    bool IsFollowing(const SceneObject& followed) const { return objjectFollow == &followed; }

    void OnSpawned() override;
    void OnDespawned() override;

    State state = State::none;
    bool autoDestroy = false;
    float selfDestructionTime = 0.5f;

private:
    // Late, so that the effect does not trail what it follows by a frame.
    void OnLateUpdate() override;

    Handle<SceneObject> objjectFollow;
    FieldDrift drift;
};
