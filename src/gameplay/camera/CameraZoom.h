// Pulls the camera back, within its rig, as more survivors fly beside the ship.
#pragma once

#include "engine/scene/Component.h"

class CameraZoom : public Component {
    COMPONENT(CameraZoom, Component)

public:
    void OnChangeDroneAmount(int newDroneAmount);

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Approach(Vec3 destination);

    Vec3 distanceAddPerDrone{0};
    float smoothTime = 0;
    Vec3 originPosition{0};
};
