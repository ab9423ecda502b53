// Tools that lay objects out, each run by a button in Scenes/Dev/Tools.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Animator;

// Spreads the children evenly along a line. Each range is [from, to].
class ArrangeChildren : public Component {
    COMPONENT(ArrangeChildren, Component)

public:
    void Arrange();

private:
    Vec2 xRange{0}, yRange{0}, zRange{0};
};

// Spreads them over a level grid. The full rows span the range, so a last short row lies beyond it.
class ArrangeChildren2 : public Component {
    COMPONENT(ArrangeChildren2, Component)

public:
    void Arrange();
    void Validate() const override;

private:
    Vec2 xRange{0}, zRange{0};
    int column = 1;
    float y = 0;
};

// Lifts each meteor pattern to one height, and stretches its meteors apart vertically.
class AdjustMeteorPatternPosition : public Component {
    COMPONENT(AdjustMeteorPatternPosition, Component)

public:
    void Run();

private:
    std::vector<Handle<SceneObject>> meteorPatterns;
};

class CameraShake : public Component {
    COMPONENT(CameraShake, Component)

public:
    void ShakeCamera();

private:
    Handle<Animator> CamerShakeAnimator;
};
