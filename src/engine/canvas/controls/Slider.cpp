/*
 * Keeps a value on its steps and within its range, and shows it at layout through the anchors of
 * fill and knob. A press is treated as a first drag, so both reach SetValue by the same path.
 */
#include "engine/canvas/controls/Slider.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Slider, FIELDS(value, minValue, maxValue, step, displayOnly, fill, knob, onChange),
                   ACTIONS(SetValue));

// The range may have changed since the value was set.
float Slider::Value() const { return std::max(minValue, std::min(value, maxValue)); }

float Slider::NormalizedValue() const { return maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 0; }

void Slider::SetValue(float newValue) {
    const float before = Value();
    SetValueSilently(newValue);
    // Compared after rounding and clamping, so a drag within one step raises no events.
    if (value == before) return;
    onChange(value);
    changed(value);
}

void Slider::SetValueSilently(float newValue) {
    value = step > 0 ? minValue + std::round((newValue - minValue) / step) * step : newValue;
    // Rounding can overshoot the range: from 0 to 1 in steps of 0.6, a value of 1 rounds to 1.2
    // and is brought back to 1.
    value = Value();
}

void Slider::Arrange(Axis) {
    if (fill) fill->anchorMax.x = NormalizedValue();
    if (knob) knob->anchorMin.x = knob->anchorMax.x = NormalizedValue();
}

void Slider::OnPointerDown(Vec2 position) {
    Control::OnPointerDown(position);
    OnDrag(position);
}

void Slider::OnDrag(Vec2 position) {
    if (!IsInteractable()) return;
    // The pointer is measured along the rectangle in which the knob's anchors move.
    const UiRect& travel = knob ? UiRect::Of(*knob->Object().Parent()) : GetRect();
    const Rect range = travel.LocalRect();
    if (range.width > 0) SetValue(Lerp(minValue, maxValue, (travel.ScreenToLocal(position).x - range.x) / range.width));
}
