// What a ship or a pet still has to do once its guns are installed.
#pragma once

#include "engine/core/Event.h"

struct Zorv_ShipCallbackManager {
    Event<> onInstallGunMore;
};

struct Zorv_PetCallbackManager {
    Event<> onInstallGunMore;
};
