// Stands its object up to the main camera. It pitches only, so things at the sides of the field stay upright.
#pragma once

#include "engine/scene/Component.h"

class LookAtScreen : public Component {
    COMPONENT(LookAtScreen, Component)

    void OnLateUpdate() override;
};
