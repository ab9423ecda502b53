/*
 * Places children in a grid or a column with equal gaps. The grid derives its column count from
 * its width, and both its height and its placement use that count, so they agree. The column takes
 * its height as given and spreads the children over it.
 */
#include "core/lists/CustomLayoutGroups.h"

#include <algorithm>

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(CustomGridLayoutGroup, FIELDS(minSpacingX, spacingY, cellSize));
REGISTER_COMPONENT(CustomVerticalLayoutGroup, FIELDS(forceCellY, cellY));

int CustomGridLayoutGroup::columnCount() const {
    // One spacing is taken off first because n columns have n + 1 gaps. A width of 450 with
    // spacing 20 and cells of 100 gives 430 / 120, so 3 columns, and Arrange widens the gaps to
    // 37.5.
    return std::max(1, static_cast<int>((GetRect().GetWidth() - minSpacingX) / (minSpacingX + cellSize.x)));
}

float CustomGridLayoutGroup::ContentSize(Axis axis) const {
    if (axis == kAxisX) return GetRect().GetWidth();
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (std::ssize(LaidOutChildren()) + columnCount() - 1) / columnCount();
    // There is no gap below the last row, and the maximum stops an empty grid from going negative.
    return padding.Total().y + std::max(rows * (cellSize.y + spacingY) - spacingY, 0.0f);
}

void CustomGridLayoutGroup::Arrange(Axis axis) {
    const int columns = columnCount();
    const float gap = (GetRect().GetWidth() - columns * cellSize.x) / (columns + 1);
    const std::vector<UiRect*> children = LaidOutChildren();
    for (int i = 0; i < std::ssize(children); ++i) {
        const int column = i % columns, row = i / columns;
        const Vec2 offset{gap + column * (gap + cellSize.x), padding.top + row * (spacingY + cellSize.y)};
        Place(*children[i], axis, offset[axis], cellSize[axis]);
    }
}

float CustomVerticalLayoutGroup::ContentSize(Axis axis) const { return GetRect().GetSize()[axis]; }

void CustomVerticalLayoutGroup::Arrange(Axis axis) {
    const std::vector<UiRect*> children = LaidOutChildren();
    if (axis == kAxisX) {
        for (UiRect* child : children) Place(*child, axis, (padding.left - padding.right) / 2, InnerSize(axis));
        return;
    }
    float spare = InnerSize(axis);
    for (const UiRect* child : children) spare -= HeightOf(*child);
    // An inner height of 300 with two children of 60 leaves 180, so three gaps of 60.
    const float gap = children.size() > 1 ? spare / (children.size() + 1) : 0;

    float y = padding.top + gap;
    for (UiRect* child : children) {
        const float height = HeightOf(*child);
        Place(*child, axis, y, height);
        y += gap + height;
    }
}

float CustomVerticalLayoutGroup::HeightOf(const UiRect& child) const {
    return forceCellY ? cellY : child.PreferredSize(kAxisY);
}
