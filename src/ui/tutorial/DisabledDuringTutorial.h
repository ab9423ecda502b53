// Keeps the control on its object off while a lesson of the guided tutorial runs.
#pragma once

#include "engine/scene/Component.h"

class DisabledDuringTutorial : public Component {
    COMPONENT(DisabledDuringTutorial, Component)

    void OnUpdate() override;
};
