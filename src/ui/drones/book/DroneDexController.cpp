/*
 * Groups the profile's book entries into rows for a recycling scroll view, and passes a tapped
 * cell on to the detail card. The selection is kept in the shared items and not in the cells, so
 * it survives when a cell is given another item. A tap locks the grid until the card reports that
 * its turn is over.
 */
#include "ui/drones/book/DroneDexController.h"

#include "core/lists/ScrollViewOptimizer.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_PettodexData.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Registration.h"
#include "ui/drones/book/DroneDexDetailController.h"

REGISTER_COMPONENT(DroneDexController, FIELDS(detailController, canvasGroupItem, scrollViewOptimizer));

void DroneDexController::OnWake() {
    scrollViewOptimizer->onChange.Add({this, &Self::OnItemChange});
    detailController->eventAnimationFinish.Add({this, &Self::OnAnimationFinish});
}

void DroneDexController::PanelWillAppear() {
    PanelController::PanelWillAppear();
    // A shop may have covered the book, and stopped the card in mid-turn.
    detailController->dronedexItem = nullptr;
    OnAnimationFinish();

    DoRefresh();
    scrollViewOptimizer->BeginUpdate(static_cast<int>(listRowPet.size()));
}

void DroneDexController::DoRefresh() {
    listRowPet.clear();
    for (const Zorv_PettodexDetail& entry : Profile().pettodexData().listPettoDexDetail) {
        const Zorv_IPetInfo* info = GameInfo().GetPetInfo(entry.nameOfPet);
        // A kind without a configuration record is left out and takes up no place in the row.
        if (!info) continue;
        // Nine known entries give rows of 4, 4 and 1.
        if (listRowPet.empty() || listRowPet.back().listItem.size() == DroneDexRowController::kItemsInRow) {
            listRowPet.emplace_back();
        }
        listRowPet.back().listItem.push_back(
            std::make_shared<DroneDexItemController::DroneDexItem>(info, entry.isUnlocked));
    }
}

void DroneDexController::OnItemChange(SceneObject& rowObject, int index) {
    auto& row = rowObject.Require<DroneDexRowController>();
    row.SetData(listRowPet.at(index));
    for (DroneDexItemController* cell : row.listController) cell->eventButtonClick.Add({this, &Self::OnClickItem});
}

void DroneDexController::OnClickItem(DroneDexItemController& cell) {
    const DroneDexItemController::Item shown = detailController->dronedexItem;
    // Compares the shared items themselves, so tapping the drone on show neither locks the grid
    // nor turns the card again.
    if (shown == cell.data) return;
    if (shown) shown->isSelected = false;
    cell.data->isSelected = true;
    canvasGroupItem->interactable = false;
    detailController->DoShow(cell);
    // Until now only the items' flags have changed; cells read them in SetValues, when their row
    // is bound.
    scrollViewOptimizer->Refresh();
}

void DroneDexController::OnAnimationFinish() { canvasGroupItem->interactable = true; }
