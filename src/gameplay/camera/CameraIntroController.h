// Glides its object into a pose when the scene starts.
#pragma once

#include "engine/scene/Component.h"

class CameraIntroController : public Component {
    COMPONENT(CameraIntroController, Component)

public:
    void OnStart() override;

private:
    Vec3 destinationRotation{0};
    Vec3 destinationPosition{0};
    float transitionTime = 2;
};
