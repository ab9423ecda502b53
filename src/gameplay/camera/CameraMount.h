// Carries the battle camera. When a tall screen widens the view, it slides forward until the bottom edge is back where
// it was on the ground, so that what leaves play below the ship still does so unseen. The top gains sky instead.
#pragma once

#include "engine/scene/Component.h"

class Camera;

class CameraMount : public Component {
    COMPONENT(CameraMount, Component)

public:
    void OnWake() override;

private:
    float BottomEdgeZ() const;
    void KeepBottomEdge();

    Handle<Camera> camera;
    float designedEdgeZ = 0;
};
