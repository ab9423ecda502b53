/*
 * Keeps the first instance as the singleton, destroys later ones, and stores a new drone amount
 * before announcing it.
 */
#include "gameplay/battle/GamePlayEventManager.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GamePlayEventManager);

void GamePlayEventManager::OnWake() {
    if (singleton) {
        Object().Destroy();
    } else {
        singleton = this;
    }
}

void GamePlayEventManager::OnChangeDroneAmount(int amount) {
    droneAmount = amount;
    callbackOnChangeDroneAmount(amount);
}
