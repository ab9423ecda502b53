/*
 * Throws batches of items from its own table at a steady interval. Install fixes the delay and the
 * number of throws, and OnStart fills in defaults if nothing was installed before. SetUpThrowItem
 * then starts the KeepThrowing routine; called before Install, it does nothing.
 */
#include "gameplay/items/ItemLauncherController.h"

#include "core/Constant.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "engine/core/Random.h"
#include "engine/scene/Registration.h"
#include "gameplay/items/DropRules.h"
#include "gameplay/items/ItemManager.h"

REGISTER_COMPONENT(ItemLauncherController, FIELDS(itemTypeDrop, minItemDrop, maxItemDrop));

namespace {
constexpr float kDefaultDelay = 1;
}

void ItemLauncherController::Validate() const { DropRules::RequireUnweightedDiamonds(itemTypeDrop); }

void ItemLauncherController::OnStart() { Install(kDefaultDelay, Constant::LOOP_FOREVER); }

void ItemLauncherController::Install(float delay, int count) {
    if (isInstalled) return;
    isInstalled = true;
    timeDelay = delay;
    countThrow = count;
}

void ItemLauncherController::SetUpThrowItem() {
    if (isInstalled && !actionThrowItem.IsRunning()) actionThrowItem = StartRoutine(KeepThrowing());
}

Routine ItemLauncherController::KeepThrowing() {
    // Intervals that pass while canThrow is false do not use up a throw. A call of Throw that
    // finds no manager or draws no items does.
    for (int thrown = 0; countThrow == Constant::LOOP_FOREVER || thrown < countThrow;) {
        co_await Seconds(timeDelay);
        if (!canThrow) continue;
        Throw();
        ++thrown;
    }
}

void ItemLauncherController::Throw() {
    ItemManager* items = ItemManager::GetInstance();
    if (!items || itemTypeDrop.empty() || maxItemDrop < minItemDrop) return;
    // A minimum of 1 and a maximum of 4 give 1, 2 or 3 items.
    const int count = Random::Range(minItemDrop, maxItemDrop);
    if (count < 1) return;
    AudioManager::PlaySound(BattleSounds().throwItem);
    items->CreateItems(itemTypeDrop, count, Position());
}
