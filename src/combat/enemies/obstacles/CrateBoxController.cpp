/*
 * Changes only what an obstacle drops. The cases are tried in a fixed order, so the tutorial's gun
 * wins over a vehicle that is due, and the inherited drop is the fallback.
 */
#include "combat/enemies/obstacles/CrateBoxController.h"

#include "engine/core/Random.h"
#include "engine/scene/Registration.h"
#include "gameplay/items/ItemManager.h"
#include "gameplay/tutorial/TutorialGamePlayManager.h"
#include "gameplay/waves/WaveManager.h"

REGISTER_COMPONENT(CrateBoxController, FIELDS(vehicleItems, spreadGunTemplate));

namespace {

constexpr int kLaunchLevel = 1;  // The item stays where the crate was.

}  // namespace

void CrateBoxController::DropItem() {
    ItemManager* items = ItemManager::GetInstance();
    WaveManager* waves = WaveManager::Instance();
    // Without an item manager nothing drops, not even from the inherited table.
    if (!items) return;

    if (TutorialGamePlayManager::isShowingGamePlayTutorial) {
        items->CreateItem(spreadGunTemplate, kLaunchLevel, Position());
    } else if (waves && waves->ShouldDropVehicle() && !vehicleItems.empty()) {
        // The list is known to hold something here, so the index is valid: three vehicles give 0,
        // 1 or 2.
        const int choice = Random::Range(0, static_cast<int>(vehicleItems.size()));
        items->CreateItem(vehicleItems[choice], kLaunchLevel, Position());
        // Reported only in this branch, so the wave manager hears of vehicles and not of other
        // drops.
        waves->LogDropedVehicle();
    } else {
        ObstacleController::DropItem();
    }
}
