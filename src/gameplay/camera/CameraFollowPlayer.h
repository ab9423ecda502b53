// Slides the camera sideways after the ship, so that the view leans to the side it is on. It works in the space of the
// camera's rig, and so leaves the rig's shake alone.
#pragma once

#include "engine/scene/Component.h"

class CameraFollowPlayer : public Component {
    COMPONENT(CameraFollowPlayer, Component)

    void OnLateUpdate() override;

    float minX = -1;  // with the target at the field's left edge
    float maxX = 1;
    Handle<SceneObject> target;  // the ship when unset
    float velocity = 0;
};
