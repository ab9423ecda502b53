// Layouts that share their spare room out as equal gaps, the outer ones included.
#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

// As many cells in a row as the width allows. Its side padding plays no part.
class CustomGridLayoutGroup : public LayoutGroup {
    COMPONENT(CustomGridLayoutGroup, LayoutGroup)
public:
    int columnCount() const;
    float ContentSize(Axis axis) const override;
    void Arrange(Axis axis) override;

    float minSpacingX = 0;
    float spacingY = 0;
    Vec2 cellSize{100};
};

// A column spread over its own height. A single child sits at the top.
class CustomVerticalLayoutGroup : public LayoutGroup {
    COMPONENT(CustomVerticalLayoutGroup, LayoutGroup)
public:
    float ContentSize(Axis axis) const override;
    void Arrange(Axis axis) override;

    bool forceCellY = true;  // Otherwise each child has its preferred height.
    float cellY = 0;

private:
    float HeightOf(const UiRect& child) const;
};
