// Shows what an embedded camera sees in a rectangle of the canvas: a live preview inside a menu.
#pragma once

#include "engine/canvas/Widget.h"

class Camera;

class CameraView : public Widget {
    COMPONENT(CameraView, Widget)

public:
    void Draw(DrawList& list, const WidgetState& state) const override;

    Handle<Camera> camera;
};
