// On a tall screen, lets a camera show more height so that it keeps the width it has on a 9:16 one.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Camera;

class CameraIphoneXSupport : public Component {
    COMPONENT(CameraIphoneXSupport, Component)

public:
    void OnStart() override;

    // On every screen, once the camera is right; the battle rebuilds its field then.
    static inline Event<> onAdapted;

private:
    Handle<Camera> mainCamera;
};
