// Lights up all the sprites below its object for a moment. An enemy calls Flash when it is hit.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

class HitFlash : public Component {
    COMPONENT(HitFlash, Component)

public:
    // Ignored during a flash and the rest after it, so that steady fire flickers instead of blanking the art.
    void Flash();

    void OnWake() override;
    void OnDisable() override { Show(0); }

private:
    Routine Fade();
    void Show(float amount);

    Color color{1, 1, 1, 1};
    float strength = 0.8f;  // 0 to 1
    float duration = 0.1f;
    float rest = 0.05f;

    std::vector<Handle<SpriteRenderer>> sprites;
    RoutineHandle fading;
};
