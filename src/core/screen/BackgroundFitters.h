// Components for a scene's backgrounds. The fitters keep one covering a tall screen; they wait a frame, for the canvas
// and the camera to adapt first.
#pragma once

#include "engine/scene/Component.h"

class SpriteRenderer;

// On the canvas: takes its parent's height and keeps the 9:16 shape, overflowing at the sides.
class BackgroundFitter : public Component {
    COMPONENT(BackgroundFitter, Component)

public:
    void OnStart() override { StartRoutine(Fit()); }

private:
    Routine Fit();
};

// In the world: grows as the main orthographic camera has.
class GameplayBackgroundFitter : public Component {
    COMPONENT(GameplayBackgroundFitter, Component)

public:
    void OnStart() override { StartRoutine(Fit()); }

private:
    Routine Fit();
};

// Tints a sprite with a random colour.
class BackgroundColorChanger : public Component {
    COMPONENT(BackgroundColorChanger, Component)

public:
    void OnStart() override;

private:
    float alpha = 1;
    Handle<SpriteRenderer> spriteRenderer;
};
