// Keeps its object at an offset from another, without being its child.
#pragma once

#include "engine/scene/Component.h"

class TransformFollower : public Component {
    COMPONENT(TransformFollower, Component)

public:
    Handle<SceneObject> transformToFollow;
    Vec3 offset{0};

private:
    void OnLateUpdate() override;
};
