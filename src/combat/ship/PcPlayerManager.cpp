/*
 * Builds the team from the profile's records and relays firing commands to the ship's guns and to
 * the guns of the pets. Install makes the ship first, because the pets are placed at slots on the
 * ship and are handed its controller. The shipController and pets handles that it fills are what
 * the firing methods read later, so before an install those methods have nothing to drive. Reset
 * destroys the objects and clears the flag, after which Install can build afresh.
 */
#include "combat/ship/PcPlayerManager.h"

#include "combat/guns/GunControler.h"
#include "combat/pets/PetController.h"
#include "combat/ship/PcPlayerControler.h"
#include "data/DataManager.h"
#include "data/records/Zorv_PetData.h"
#include "data/records/Zorv_ShipData.h"
#include "engine/scene/Registration.h"
#include "gameplay/field/StaticObj.h"

REGISTER_COMPONENT(PcPlayerManager);

namespace {

constexpr float kIntroDistance = 10;

}  // namespace

PcPlayerControler* PcPlayerManager::CurrentShip() {
    const PcPlayerManager* team = GetInstance();
    return team ? team->GetCurrentControlerOfShip() : nullptr;
}

SceneObject* PcPlayerManager::GetCurrentShip() const { return shipController ? &shipController->Object() : nullptr; }

// ShipDashes also puts the ship back here after a hyper dash, so that it flies in again.
Vec3 PcPlayerManager::GetStartPosition() const { return Position() - kForward * kIntroDistance; }

// --- Building the team

void PcPlayerManager::Install() {
    // The flag is set before anything is built, so a call made from within the steps below leaves
    // here as well.
    if (std::exchange(isInstalled, true)) return;
    mainShipDetail = Profile().shipData().currentShipDetail();
    mainPetLeftDetail = Profile().petData().currentPetOnLeftDetail;
    mainPetRightDetail = Profile().petData().currentPetOnRightDetail;

    save_PlayerTemplate = mainShipDetail->myInfo()->objectTemplate;
    SceneObject& ship = save_PlayerTemplate.Make(GetStartPosition(), Object().Rotation(), &Object());
    shipController = &ship.Require<PcPlayerControler>();
    shipController->Install(mainShipDetail);
    CreatePets();

    // Every bonus is in place before any gun reads it.
    for (PetController* pet : shipController->listPets) pet->InstallAbility();
    // ShipGuns reads the ship's parameterBonus as it arms a gun. With one loop for both steps, the
    // first pet's gun would be installed before the second pet's bonus.
    shipController->InstallGun();
    for (PetController* pet : shipController->listPets) pet->InstallGun();
}

void PcPlayerManager::CreatePets() {
    const SceneObject* slots = shipController->Object().FindChild("PetSlots");
    // Slots are taken by position, child 0 for the left and child 1 for the right, so the count
    // has to match exactly. Otherwise the ship plays without pets.
    if (!slots || slots->ChildCount() != Constant::maxSlotPet) return;
    save_PetInLeftTemplate = CreatePet(0, mainPetLeftDetail, slots->Child(0));
    save_PetInRightTemplate = CreatePet(1, mainPetRightDetail, slots->Child(1));
}

Template PcPlayerManager::CreatePet(int index, const std::shared_ptr<Zorv_PetDetail>& detail, SceneObject& slot) {
    const Template source = detail ? detail->myInfo()->objectTemplate : Template();
    if (!source) return {};
    // The pet becomes a child of the team and not of the slot, which is why it is told to follow
    // the slot.
    PetController& pet = source.Make(slot.Position(), slot.Rotation(), &Object()).Require<PetController>();
    pet.Install(detail, *shipController);
    pet.SetFollow(slot);
    shipController->AddPets(pet);
    pets[index] = &pet;
    return source;
}

void PcPlayerManager::Reset() {
    isInstalled = false;
    // The pets are not children of the ship, so destroying the ship alone would leave them behind.
    for (PetController* pet : pets) {
        if (pet) pet->Object().DestroyNow();
    }
    if (shipController) shipController->Object().DestroyNow();
    save_PlayerTemplate = save_PetInLeftTemplate = save_PetInRightTemplate = {};
}

// --- Guns

std::vector<Handle<IGunController>> PcPlayerManager::PetGuns() const {
    std::vector<Handle<IGunController>> guns;
    // The list is gathered at each call and is a copy, so a caller's loop is not disturbed if a
    // pet changes its own guns meanwhile.
    for (const PetController* pet : pets) {
        if (pet) std::ranges::copy(pet->GetControllersOfGun(), std::back_inserter(guns));
    }
    return guns;
}

void PcPlayerManager::StartShotAll() {
    // Only a start is refused for a dead ship; stopping and pausing still reach the guns.
    if (!shipController || shipController->IsDead()) return;
    shipController->guns().StartShot();
    for (IGunController* gun : PetGuns()) gun->SetUpShot();
}

void PcPlayerManager::StopShotAll() {
    if (shipController) shipController->guns().StopShot();
    for (IGunController* gun : PetGuns()) gun->SetUpStopShot();
}

void PcPlayerManager::PauseShotAll() {
    if (shipController) shipController->guns().PauseShot();
    for (IGunController* gun : PetGuns()) gun->PauseShot();
}

void PcPlayerManager::ResumeShotAll() {
    if (shipController) shipController->guns().ResumeShot();
    for (IGunController* gun : PetGuns()) gun->ResumeShot();
}

void PcPlayerManager::SetRangeShot(float rangeShot) {
    if (!shipController) return;
    // This goes through the ship's five own guns, including those not in use, but not through its
    // sub guns.
    for (GunControler* gun : shipController->guns().guns) gun->SetCurrentRangeShot(rangeShot);
    for (IGunController* gun : PetGuns()) gun->SetCurrentRangeShot(rangeShot);
}

float PcPlayerManager::DefaultRangeOf(const SceneObject& member) {
    // The height is the parent's, so the ship and its pets get the same reach. With the team at y
    // = -3 and a field 10 high, it is |-3 - 5| = 8.
    const float teamHeight = member.Parent() ? member.Parent()->Position().y : 0;
    return std::abs(teamHeight - StaticObj::gamePlayRect.height / 2);
}
