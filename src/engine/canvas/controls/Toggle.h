// A switch, check box or tab. Of the toggles in one group at most one is on.
#pragma once

#include "engine/canvas/controls/Control.h"

class Toggle;

class ToggleGroup : public Component {
    COMPONENT(ToggleGroup, Component)

public:
    Toggle* Selected() const;

    bool allowNone = false;  // a click on the toggle that is on turns it off

private:
    friend class Toggle;

    Handle<Toggle> selected;
};

class Toggle : public Control {
    COMPONENT(Toggle, Control)

public:
    bool IsOn() const { return isOn; }
    // Raises the change events, if it is a change.
    void SetOn(bool value);
    void SetOnSilently(bool value);
    void SetGroup(ToggleGroup* value);

    void OnWake() override { SetOnSilently(isOn); }
    void OnPointerClick() override;
    void Style(WidgetState& state) const override;

    Sprite onSprite;              // for the image on the same object; optional
    Handle<SceneObject> whenOn;   // active only while it is on; optional
    Handle<SceneObject> whenOff;  // and the reverse
    BoundActions onChange;
    Event<bool> changed;

private:
    ToggleGroup* Group() const;

    bool isOn = false;
    Handle<ToggleGroup> group;  // without one, the parent's
};
