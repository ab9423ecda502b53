// Base of the components that place their object's children. A subclass overrides Arrange and ContentSize.
#pragma once

#include <vector>

#include "engine/canvas/Widget.h"
#include "engine/canvas/layout/Insets.h"
#include "engine/text/TextLayout.h"

class LayoutGroup : public Widget {
    COMPONENT(LayoutGroup, Widget)

public:
    Insets padding;
    Alignment align = Alignment::top;  // of the children, where they leave room

protected:
    // Those that are shown, have a rectangle and do not ignore the layout.
    std::vector<UiRect*> LaidOutChildren() const;
    // `offset` is from the group's left or top edge.
    static void Place(UiRect& child, Axis axis, float offset, float size);

    // The group's size less the padding.
    float InnerSize(Axis axis) const { return GetRect().GetSize()[axis] - padding.Total()[axis]; }
    // The offset of something of that size, by padding and alignment.
    float AlignedOffset(Axis axis, float size) const;
};
