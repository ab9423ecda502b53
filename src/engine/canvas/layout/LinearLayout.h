// Rows and columns. Children keep their preferred sizes; flexible ones share the spare room, and when a row is too
// long those that fit their content give way.
#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

class LinearLayout : public LayoutGroup {
    COMPONENT(LinearLayout, LayoutGroup)

public:
    float ContentSize(Axis axis) const override;
    void Arrange(Axis axis) override;

    float spacing = 0;
    bool stretch = false;  // children take the whole breadth

private:
    virtual Axis MainAxis() const = 0;
    void ArrangeAlong(Axis axis);
};

class HorizontalLayout : public LinearLayout {
    COMPONENT(HorizontalLayout, LinearLayout)

public:
    HorizontalLayout() { align = Alignment::center; }

private:
    Axis MainAxis() const override { return kAxisX; }
};

class VerticalLayout : public LinearLayout {
    COMPONENT(VerticalLayout, LinearLayout)

    Axis MainAxis() const override { return kAxisY; }
};
