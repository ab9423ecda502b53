// A pet's ability to throw items from a drop table of its own, again and again.
#pragma once

#include <vector>

#include "gameplay/items/ItemTypeDrop.h"

class ItemLauncherController : public Component {
    COMPONENT(ItemLauncherController, Component)

public:
    // Only the first call counts. `count` may be Constant::LOOP_FOREVER.
    void Install(float delay, int count);
    void SetUpThrowItem();

    void OnStart() override;
    void Validate() const override;

    std::vector<ItemTypeDrop> itemTypeDrop;
    int minItemDrop = 0;
    int maxItemDrop = 0;  // Excluded, unless the two are equal.

    bool canThrow = true;
    float timeDelay = 0;

private:
    Routine KeepThrowing();
    void Throw();

    int countThrow = 0;
    bool isInstalled = false;
    RoutineHandle actionThrowItem;
};
