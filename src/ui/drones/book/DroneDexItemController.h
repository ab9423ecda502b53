// The collection book's grid: a cell shows one kind of drone, in colour if the player has ever owned it and else as a
// silhouette. Rows of four are recycled as the book scrolls.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/drones/DronePortrait.h"

class Button;

class DroneDexItemController : public Component {
    COMPONENT(DroneDexItemController, Component)

public:
    struct DroneDexItem {
        const Zorv_IPetInfo* petInfo = nullptr;
        bool isOwn = false;
        bool isSelected = false;
    };
    using Item = std::shared_ptr<DroneDexItem>;

    void SetValues(Item item);
    void OnClickButton() { eventButtonClick(*this); }

    Item data;
    Event<DroneDexItemController&> eventButtonClick;

private:
    Handle<Button> button;
    Handle<Image> frame;
    PanelEquipedPet frames;
    Handle<SceneObject> transformHolder, selection;
    Handle<Text> textID;
};

class DroneDexRowController : public Component {
    COMPONENT(DroneDexRowController, Component)

public:
    struct DroneDexRow {
        std::vector<DroneDexItemController::Item> listItem;
    };
    static constexpr std::size_t kItemsInRow = 4;

    // Hides the cells that the row has no item for.
    void SetData(const DroneDexRow& row);
    void Validate() const override;

    std::vector<Handle<DroneDexItemController>> listController;
};
