// A line through the middles of a list of rectangles, which follows them as they move.
#pragma once

#include <vector>

#include "engine/canvas/Widget.h"
#include "engine/render/Sprite.h"

class LineConnector : public Widget {
    COMPONENT(LineConnector, Widget)

public:
    void Draw(DrawList& list, const WidgetState& state) const override;

    std::vector<Handle<UiRect>> points;
    float thickness = 12;
    Color color;
    Sprite sprite;  // stretched along each leg; optional
};
