/*
 * Reads insets from data; a pair is doubled, so [8, 4] becomes left 8, top 4, right 8, bottom 4.
 */
#include "engine/canvas/layout/Insets.h"

#include "engine/data/Reader.h"

void Reader<Insets>::Read(const DataNode& node, Insets& insets) {
    const bool pair = node.IsList() && node.Items().size() == 2;
    const Vec4 sides = pair ? Vec4(node.As<Vec2>(), node.As<Vec2>()) : node.As<Vec4>();
    insets = {sides.x, sides.y, sides.z, sides.w};
}
