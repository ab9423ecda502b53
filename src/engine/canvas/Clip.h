// Keeps the drawing and the touches of everything below its object within its rectangle.
#pragma once

#include "engine/canvas/Widget.h"

class Clip : public Widget {
    COMPONENT(Clip, Widget)

public:
    void Style(WidgetState& state) const override;
};
