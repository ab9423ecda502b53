// Gives the camera on its object a viewport of the reference shape. On a wider screen black bars cover the sides.
#pragma once

#include "engine/scene/Component.h"

class CameraResizer : public Component {
    COMPONENT(CameraResizer, Component)

public:
    // The bars' canvas, made on first use in each scene.
    static SceneObject& CanvasCameraResizer();

    void OnStart() override;

private:
    void ResizeCanvas() const;
    void CreateRightBox() const { CreateBox("Right", 1); }
    void CreateLeftBox() const { CreateBox("Left", -1); }
    void CreateBox(const char* name, float side) const;

    static inline Handle<SceneObject> canvasCameraResizer;

    Vec2 screenSize{1080, 1920};
};
