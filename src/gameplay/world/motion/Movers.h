// Small components that designers put on decorations and effects to keep them moving.
#pragma once

#include "engine/scene/Component.h"

// Goes down the field at the waves' pace.
class FollowBackgroundController : public Component {
    COMPONENT(FollowBackgroundController, Component)

    void OnUpdate() override;
};

// Goes straight on in the world's X-Y plane.
class MoveDown : public Component {
    COMPONENT(MoveDown, Component)

    void OnUpdate() override;

    Vec2 direction{0, -1};
    float speed = 0;
};

// Spins an object about its own Z axis.
class SelfRotate : public Component {
    COMPONENT(SelfRotate, Component)

    void OnUpdate() override;

    Handle<SceneObject> myTransform;  // its own object when unset
    float speed = 360;                // degrees a second
};

// Jumps to a random place each time it is enabled.
class PositionRandomMizer : public Component {
    COMPONENT(PositionRandomMizer, Component)

public:
    void OnEnable() override;

private:
    bool localPosition = false;
    bool randomX = false, randomY = false, randomZ = false;
    Vec2 xRange{0}, yRange{0}, zRange{0};  // each [min, max]
};
