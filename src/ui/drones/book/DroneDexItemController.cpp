/*
 * Paints a cell from its shared item, and spreads a row's items over its fixed cells. A cell that
 * is bound again to the same item updates only its selection and skips the picture, frame and
 * number.
 */
#include "ui/drones/book/DroneDexItemController.h"

#include "engine/canvas/controls/Button.h"
#include "engine/scene/Registration.h"
#include "ui/hangar/HangarDisplay.h"

REGISTER_COMPONENT(DroneDexItemController, FIELDS(button, frame, frames, transformHolder, selection, textID),
                   ACTIONS(OnClickButton));
REGISTER_COMPONENT(DroneDexRowController, FIELDS(listController));

void DroneDexItemController::SetValues(Item item) {
    button->interactable = !item->isSelected;
    selection->SetActive(item->isSelected);
    // Stores the new item and compares it with the old in one step. The selection is applied above
    // this return because it changes inside an unchanged item.
    if (std::exchange(data, item) == item) return;

    const Zorv_IPetInfo& info = *item->petInfo;
    ShowSilhouetteUnless(item->isOwn, *transformHolder, info.objectTemplate);
    frame->sprite = item->isOwn ? frames.FrameOf(info.typePet) : frames.panelDefault;
    textID->text = fmt::format("{:03}", static_cast<int>(info.nameOfPet));
}

void DroneDexRowController::SetData(const DroneDexRow& row) {
    for (std::size_t column = 0; column < kItemsInRow; ++column) {
        const bool hasItem = column < row.listItem.size();
        listController[column]->SetActive(hasItem);
        if (hasItem) listController[column]->SetValues(row.listItem[column]);
    }
}

// SetData indexes all four columns without a check, so a shorter list would be read past its end.
void DroneDexRowController::Validate() const {
    if (listController.size() != kItemsInRow) throw DataError("a row of the book has four cells");
}
