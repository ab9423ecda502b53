// Bare components from which a new experiment can start. Scenes/Dev/Stubs holds them.
#pragma once

#include "core/Singleton.h"
#include "devtools/menu/SceneLink.h"

class Scene1Canvas : public Component {
    COMPONENT(Scene1Canvas, Component)

public:
    void OnInitCompleted() { Log::Info("INIT COMPLETED"); }
};

// Its button leads to the empty scene, to see what a scene with several canvases leaves behind.
class SceneMultipleCanvas : public SceneLink, public Singleton<SceneMultipleCanvas> {
    COMPONENT(SceneMultipleCanvas, SceneLink)

public:
    void OnWake() override { RegisterInstance(); }
};

class TestWall : public Component {
    COMPONENT(TestWall, Component)

public:
    void OnWake() override { ins = this; }

    static inline Handle<TestWall> ins;
};
