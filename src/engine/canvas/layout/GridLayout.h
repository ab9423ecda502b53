// Equal cells, filled row by row.
#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

class GridLayout : public LayoutGroup {
    COMPONENT(GridLayout, LayoutGroup)

public:
    float ContentSize(Axis axis) const override;
    void Arrange(Axis axis) override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;  // 0 for as many as fit

private:
    int ColumnCount() const;
    float BlockSize(Axis axis, int childCount) const;
};
