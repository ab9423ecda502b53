// Banks the ship's model into its sideways movement, about the axes of the parent that stands it up. Menus disable it
// to keep the model level.
#pragma once

#include "engine/scene/Component.h"

class AutoZRotationBaseOnMovement : public Component {
    COMPONENT(AutoZRotationBaseOnMovement, Component)

public:
    void OnEnable() override { lastXPosition = Position().x; }

private:
    void OnLateUpdate() override;

    float lastXPosition = 0;
    float roll = 0;
};
