// Shows a short list with a cell for each item. Cells are made from the template as needed and kept in `cells`; those
// that are left over are hidden.
//     FillCells(cells, cellPrefab, container, rewards, &RewardCellController::SetData);
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

template <class Cell, class Items, class Fill>
void FillCells(std::vector<Handle<Cell>>& cells, const Template& source, SceneObject* container, Items&& items,
               Fill fill) {
    std::size_t used = 0;
    for (auto&& item : items) {
        if (used == cells.size()) cells.push_back(&source.Make<Cell>(container));
        Cell& cell = *cells[used++];
        cell.SetActive(true);
        std::invoke(fill, cell, item);
    }
    for (; used < cells.size(); ++used) cells[used]->SetActive(false);
}
