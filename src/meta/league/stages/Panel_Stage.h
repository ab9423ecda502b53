// One league's planet on the strip: grey and ticked when it is cleared, large and glowing while the player is on it.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Image;
class Text;
class Toggle;
struct League;

class Panel_Stage : public Component {
    COMPONENT(Panel_Stage, Component)
public:
    void Show(const League& leageToShow);
    // Starts the glow, which stops whenever the strip is hidden.
    void Resume();

    Handle<Toggle> toggle;

private:
    Routine Glow();
    void ChangeEffectAlpha(float alpha);

    Handle<Image> imagePlanet, imageStageCleared;
    Handle<Text> textStageLevel;
    Color otherColor{0.5f, 0.5f, 0.5f};
    float currentScale = 1;

    RoutineHandle glow;
};
