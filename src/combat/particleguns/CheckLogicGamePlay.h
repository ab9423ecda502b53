// The battle's rule for when a gun of the particle gun framework may fire.
#pragma once

#include "combat/particleguns/Zorv_IGunController.h"

struct CheckLogicGamePlay {
    static bool CanAttack(const Zorv_IGunController* gun) {
        return gun && gun->currentState == Zorv_IGunController::State::shot && gun->canShot;
    }
};
