// The art of a ship or a pet. In its template it lies flat and has no shadow, which is how menus show and copy it; when
// its owner is installed it stands up to the battle camera.
#pragma once

#include "engine/scene/Component.h"

class StandingModel : public Component {
    COMPONENT(StandingModel, Component)

public:
    void StandUp();

    Handle<SceneObject> shadow;

private:
    float pitch = 0;  // Degrees.
};
