// Base of what the player operates. It takes touches over its whole rectangle, sinks while pressed and dims when it
// is not interactable.
#pragma once

#include "engine/canvas/PointerDispatch.h"
#include "engine/canvas/Widget.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/BoundActions.h"

class Control : public Widget, public PressHandler {
    COMPONENT(Control, Widget)

public:
    // Its own flag and those of the groups it lies in.
    bool IsInteractable() const;

    void Style(WidgetState& state) const override;
    bool TakesTouches() const override { return true; }
    void OnPointerDown(Vec2 position) override;
    void OnPointerUp() override;
    void OnDisable() override { pressed = false; }

    bool interactable = true;
    float pressedScale = 0.94f;
    Color pressedTint{0.85f, 0.85f, 0.9f};
    Color disabledTint{0.68f, 0.68f, 0.74f};
    Sprite disabledSprite;  // for the image on the same object; optional

private:
    bool pressed = false;
    double releaseTime = -INFINITY;
};
