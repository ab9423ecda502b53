// Fades, locks or makes untouchable everything on and below its object.
#pragma once

#include "engine/canvas/Widget.h"

class CanvasGroup : public Widget {
    COMPONENT(CanvasGroup, Widget)

public:
    void Style(WidgetState& state) const override;

    float alpha = 1;           // a faded-out group still takes touches
    bool interactable = true;  // when false, controls swallow touches and do nothing
    bool takesTouches = true;  // when false, touches pass through
};
