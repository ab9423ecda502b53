// The driver's commands for setting a measurement up. Unlike the others, they do what no player can.
#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "core/scenes/SceneLoader.h"
#include "devtools/driver/Driver.h"
#include "gameplay/survivors/SurvivorGroup.h"
#include "services/scores/WebserviceHelper.h"
#include "ui/home/BattleStarter.h"

namespace {

// As busy as a battle can be: a full chain of survivors, and a ship that nothing can end.
void Reinforce(Driver&, const Arguments&) {
    PcPlayerControler* ship = PcPlayerManager::CurrentShip();
    if (!ship) throw std::runtime_error("there is no ship");
    ship->hits().isImmortal = true;
    SurvivorGroup& survivors = *ship->droneGroup;
    for (int place = int(survivors.listDrone.size()); place < survivors.limitDroneAmount; ++place) {
        survivors.CreateDrone(place % int(survivors.listTemplateDrone.size()));
    }
}

const Driver::Command kCommands[] = {
    {"go-to", "SCENE", [](Driver&, const Arguments& arguments) { SceneLoader::LoadLevel(arguments.Text(0)); }},
    {"start-battle", "", [](Driver&, const Arguments&) { BattleStarter::LoadGameScene(); }},
    {"reinforce", "", Reinforce},
    // Real HTTP to a score service at that address, which ends in "/api", from the next request on.
    {"score-service", "URL",
     [](Driver&, const Arguments& arguments) {
         WebserviceHelper::Instance().serviceCheckVersionURL = arguments.Text(0);
     }},
};

}  // namespace
