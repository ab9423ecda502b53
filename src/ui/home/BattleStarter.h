// What the play buttons of the league home and the hangar share: paying a battle's energy, and leaving for it.
#pragma once

#include "engine/scene/Template.h"

class RefillEnergyController;

class BattleStarter : public Component {
    COMPONENT(BattleStarter, Component)
public:
    // Spends the energy and saves. False with too little, when it offers a refill, and once a battle is paid for.
    bool PayOrOfferRefill();
    // Counts the battle and loads it: endless in the top league, else the league's story.
    static void LoadGameScene();

private:
    Template refillEnergyPanelPrefab;

    Handle<RefillEnergyController> refillEnergyController;
    bool hasPaid = false;
};
