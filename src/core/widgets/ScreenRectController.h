// Marks the scene's safe-area rectangle, the parent of the battle's banners.
#pragma once

#include "core/Singleton.h"

class ScreenRectController : public Component, public Singleton<ScreenRectController> {
    COMPONENT(ScreenRectController, Component)

public:
    static Handle<ScreenRectController> Instance() { return FindInstance(); }

    void OnWake() override { RegisterInstance(); }

    Handle<SceneObject> safeArea;
};
