// Distances inwards from the four edges of a rectangle. In data: one number, [horizontal, vertical] or
// [left, top, right, bottom].
#pragma once

#include "engine/core/Math.h"
#include "engine/data/DataNode.h"

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Min() const { return {left, bottom}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
    // Where reading starts.
    Vec2 Leading() const { return {left, top}; }
};

template <>
struct Reader<Insets> {
    static void Read(const DataNode& node, Insets& insets);
};
