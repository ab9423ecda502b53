// Moves a camera between the pose it woke in and a designer's pose for speed-ups.
#pragma once

#include "engine/scene/Component.h"

class CameraController : public Component {
    COMPONENT(CameraController, Component)

public:
    void MoveToSpeedUpPosition();
    void MoveToDefaultPosition();

    void OnWake() override;

private:
    void MoveTo(Vec3 position, Vec3 rotation, float seconds);

    Vec3 speedupPosition{0};
    Vec3 speedupRotation{0};
    Vec3 defaultPosition{0};
    Vec3 defautRotation{0};
};
