/*
 * Keeps a toggle's state, the objects it switches and its group's selection in step. SetOnSilently
 * does the work, and SetOn adds the events around it.
 */
#include "engine/canvas/controls/Toggle.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ToggleGroup, FIELDS(allowNone));
REGISTER_COMPONENT(Toggle, FIELDS(isOn, group, onSprite, whenOn, whenOff, onChange));

// The handle is not cleared when its toggle goes off, so the state is checked too.
Toggle* ToggleGroup::Selected() const { return selected && selected->IsOn() ? selected.Get() : nullptr; }

void Toggle::SetOn(bool value) {
    if (value == isOn) return;
    // Turned off here with its events, since SetOnSilently would turn it off without them.
    if (Toggle* previous = value && Group() ? Group()->Selected() : nullptr) previous->SetOn(false);
    SetOnSilently(value);
    onChange(value);
    changed(value);
}

void Toggle::SetOnSilently(bool value) {
    isOn = value;
    if (ToggleGroup* own = value ? Group() : nullptr) {
        Toggle* previous = std::exchange(own->selected, this);
        if (previous && previous != this) previous->SetOnSilently(false);
    }
    if (whenOn) whenOn->SetActive(value);
    if (whenOff) whenOff->SetActive(!value);
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (Group() && Group()->selected == this) Group()->selected = nullptr;
    group = value;
    // Run again to enter the new group, where a toggle that is on silently displaces the one
    // selected before.
    SetOnSilently(isOn);
}

void Toggle::OnPointerClick() {
    const bool locked = isOn && Group() && !Group()->allowNone;
    if (IsInteractable() && !locked) SetOn(!isOn);
}

void Toggle::Style(WidgetState& state) const {
    // Set before the base class's styling, so a disabled sprite wins over this one.
    if (isOn && onSprite) state.face = &onSprite;
    Control::Style(state);
}

ToggleGroup* Toggle::Group() const {
    if (group) return group;
    return Object().Parent() ? Object().Parent()->Get<ToggleGroup>() : nullptr;
}
