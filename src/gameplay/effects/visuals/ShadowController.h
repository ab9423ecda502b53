// Keeps a shadow flat on the ground below its parent, however that jumps or turns.
#pragma once

#include "engine/scene/Component.h"

class ShadowController : public Component {
    COMPONENT(ShadowController, Component)

    void OnLateUpdate() override;
};
