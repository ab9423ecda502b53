// A value in a range, shown from left to right by a fill and a knob, each moving within its parent's rectangle. With
// `displayOnly` it is a progress bar.
#pragma once

#include "engine/canvas/controls/Control.h"

class Slider : public Control, public DragHandler {
    COMPONENT(Slider, Control)

public:
    Slider() { pressedScale = 1; }

    float Value() const;
    float NormalizedValue() const;
    // Raises the change events, if it is a change.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    void Arrange(Axis axis) override;
    bool TakesTouches() const override { return !displayOnly; }
    bool WantsPress() const override { return !displayOnly; }
    bool WantsDrag(Vec2) const override { return !displayOnly && IsInteractable(); }
    void OnPointerDown(Vec2 position) override;
    void OnDrag(Vec2 position) override;

    float minValue = 0;
    float maxValue = 1;
    float step = 0;  // 0 for any value
    bool displayOnly = false;
    Handle<UiRect> fill;
    Handle<UiRect> knob;
    BoundActions onChange;
    Event<float> changed;

private:
    float value = 0;
};
