// Shows which part of a scroll view's content is in sight, and nothing while all of it is.
#pragma once

#include "engine/canvas/Widget.h"

class ScrollBar : public Widget {
    COMPONENT(ScrollBar, Widget)

public:
    // `position` runs from 0 at the left or bottom to 1.
    void Show(Axis axis, float visibleFraction, float position);
    // The visible fraction of the content.
    float Size() const { return size; }

    void Style(WidgetState& state) const override;

    Handle<UiRect> thumb;

private:
    float size = 1;
};
