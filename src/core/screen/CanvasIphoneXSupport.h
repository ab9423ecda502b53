// Makes a canvas scale with the width of a tall screen, and keeps its content panel inside the device's safe area.
#pragma once

#include "engine/scene/Component.h"

class Canvas;
class UiRect;

class CanvasIphoneXSupport : public Component {
    COMPONENT(CanvasIphoneXSupport, Component)

public:
    void OnStart() override { StartRoutine(Adapt()); }
    void UpdateSafeArea();

private:
    Routine Adapt();

    // Either may be left out.
    Handle<Canvas> canvasScaler;
    Handle<UiRect> panelSafeArea;
};
