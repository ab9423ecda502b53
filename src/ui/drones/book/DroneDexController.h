// The collection book (Hangar/Book/Book): every kind of drone in a grid, and a card for the one that is tapped. The
// drone hangar pushes it. It changes nothing in the profile.
#pragma once

#include "ui/drones/book/DroneDexItemController.h"
#include "ui/navigation/PanelController.h"

class DroneDexDetailController;
class ScrollViewOptimizer;

class DroneDexController : public PanelController {
    COMPONENT(DroneDexController, PanelController)

public:
    void OnWake() override;
    void PanelWillAppear() override;

private:
    // Builds the rows, with nothing selected.
    void DoRefresh();
    void OnItemChange(SceneObject& rowObject, int index);
    void OnClickItem(DroneDexItemController& cell);
    void OnAnimationFinish();

    Handle<DroneDexDetailController> detailController;
    Handle<CanvasGroup> canvasGroupItem;  // Locked while the card turns.
    Handle<ScrollViewOptimizer> scrollViewOptimizer;

    std::vector<DroneDexRowController::DroneDexRow> listRowPet;
};
