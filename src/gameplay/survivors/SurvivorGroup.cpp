/*
 * Keeps the survivors ordered from the ship outwards and gives each the object it must follow.
 * CreateDrone adds at the tail, while OnDestroyedDrone can close a gap anywhere; both relink the
 * chain and then report its length.
 */
#include "gameplay/survivors/SurvivorGroup.h"

#include "combat/guns/GunControler.h"
#include "combat/ship/PcPlayerControler.h"
#include "data/records/Zorv_ShipData.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayEventManager.h"
#include "gameplay/survivors/Survivor.h"
#include "gameplay/survivors/weapons/SurvivorAttack.h"

REGISTER_COMPONENT(SurvivorGroup, FIELDS(listTemplateDrone, limitDroneAmount));

namespace {

// Fixed at the rescue: later changes of the main gun do not reach a survivor.
float SurvivorPower(const PcPlayerControler& ship) {
    // survivorPowerLevel counts from 1, so level 3 reads entry 2. An entry of 0.5 with a gun
    // damage of 40 gives a power of 20.
    return ship.info().dronePowers.at(ship.shipDetail->survivorPowerLevel - 1) * ship.guns().mainGun->currentDamage();
}

}  // namespace

void SurvivorGroup::CreateDrone(int templateIndex) {
    if (std::ssize(listDrone) < limitDroneAmount) {
        auto& survivor = listTemplateDrone.at(templateIndex).Make(Position(), Object().Rotation()).Require<Survivor>();
        survivor.group = this;
        survivor.survivalAttack->SetBaseAttackDamage(SurvivorPower(*Object().GetInParents<PcPlayerControler>()));
        listDrone.push_back(&survivor);
        // The newcomer needs its leader before Run sets it following.
        Relink();
        survivor.Run();
    }
    ReportAmount();
}

void SurvivorGroup::DestroyDrone(int index) { listDrone.at(index)->Die(); }

// Relies on DieWithPC taking the front survivor out of listDrone through OnDestroyedDrone; without
// that the loop would not end. Reading front() afresh keeps no iterator across the erase.
void SurvivorGroup::KillAllDrones() {
    while (!listDrone.empty()) listDrone.front()->DieWithPC();
}

void SurvivorGroup::HideAllDrones() {
    for (const auto& survivor : listDrone) survivor->SetActive(false);
}

void SurvivorGroup::ShowAllDrones() {
    for (const auto& survivor : listDrone) {
        survivor->SetActive(true);
        survivor->Run();
    }
}

void SurvivorGroup::OnDestroyedDrone(Survivor& survivor) {
    std::erase(listDrone, &survivor);
    Relink();
    ReportAmount();
}

void SurvivorGroup::Relink() {
    SceneObject* leader = &Object();
    // Each survivor takes the old leader and becomes the next one: with A and B listed, A follows
    // the group's object and B follows A.
    for (const auto& survivor : listDrone) survivor->transformToFollow = std::exchange(leader, &survivor->Object());
}

void SurvivorGroup::ReportAmount() const {
    if (const auto& events = GamePlayEventManager::singleton) {
        events->OnChangeDroneAmount(static_cast<int>(listDrone.size()));
    }
}
