// Runs the actions bound to `onClick` in data, then raises `clicked` for code.
#pragma once

#include "engine/canvas/controls/Control.h"

class Button : public Control {
    COMPONENT(Button, Control)

public:
    void OnPointerClick() override;

    BoundActions onClick;
    Event<> clicked;
};
