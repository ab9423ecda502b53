/*
 * Splits a child's index into a column and a row, and places it that many steps of cell plus
 * spacing from the aligned start. BlockSize serves both the alignment and ContentSize, so they
 * agree.
 */
#include "engine/canvas/layout/GridLayout.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GridLayout, FIELDS(cellSize, spacing, columns));

float GridLayout::ContentSize(Axis axis) const {
    return BlockSize(axis, std::ssize(LaidOutChildren())) + padding.Total()[axis];
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<UiRect*> children = LaidOutChildren();
    const int across = ColumnCount();
    const float start = AlignedOffset(axis, BlockSize(axis, std::ssize(children)));
    for (int i = 0; i < std::ssize(children); ++i) {
        const int cell = axis == kAxisX ? i % across : i / across;
        Place(*children[i], axis, start + cell * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    // A row of n cells has n - 1 gaps, so one spacing is added before dividing: a room of 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3.
    return std::max(1, static_cast<int>((InnerSize(kAxisX) + spacing.x) / std::max(cellSize.x + spacing.x, 1.0f)));
}

float GridLayout::BlockSize(Axis axis, int childCount) const {
    const int across = ColumnCount();
    // Rows round up: 7 children in 3 columns take (7 + 2) / 3 = 3.
    const int cells = axis == kAxisX ? across : (childCount + across - 1) / across;
    // Without children the rows would come to minus one spacing, hence the lower bound.
    return std::max(cells * (cellSize + spacing)[axis] - spacing[axis], 0.0f);
}
