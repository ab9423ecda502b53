/*
 * Owns the pets through shared pointers and lets the two slots point at the same objects, so an
 * upgrade shows in both places. Whatever removes a pet goes through RemovePet, which then rebinds
 * the slots by id. Gaining and upgrading pets also updates the pet book, the statistics and the
 * achievements in the player's profile.
 */
#include "data/records/Zorv_PetData.h"

#include <cmath>

#include "data/DataManager.h"
#include "data/Lookup.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Upgrade.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "data/records/Zorv_PettodexData.h"

// The type is set before the body runs, because myInfo() looks up the range by it.
Zorv_PetAbilityDetail::Zorv_PetAbilityDetail(Zorv_IPetAbilityInfo::Type type) : myType(type) {
    // In hundredths, as the screens show every digit that it has.
    value = std::round(myInfo()->rdValue.Draw() * 100) / 100;
}

const Zorv_IPetAbilityInfo* Zorv_PetAbilityDetail::myInfo() const { return GameInfo().GetPetAbilityInfo(myType); }

Zorv_PetDetail::Zorv_PetDetail(Zorv_IPetInfo::NameOfPet name, std::int64_t petId) : nameOfPet(name), id(petId) {
    bulletElement = myInfo()->defaultBulletElement;
}

const Zorv_IPetInfo* Zorv_PetDetail::myInfo() const { return GameInfo().GetPetInfo(nameOfPet); }

void Zorv_PetDetail::UpgradeBullet() {
    if (!RaiseLevel(bulletLevel, isMaxBulletLevel())) return;

    int& highestLevel = Profile().gameStatisticData().highestLevelOfPet;
    // Only a new record goes on to the achievement: with 12 stored, a pet reaching 12 stops here
    // and one reaching 13 goes on.
    if (highestLevel >= bulletLevel) return;
    highestLevel = bulletLevel;
    Profile().achievementData().SetValueToAchivement(Zorv_IAchievementInfo::Type::LevelOfDrone,
                                                     static_cast<float>(bulletLevel));
}

Zorv_PetData::Pet Zorv_PetData::AddNewPet(Zorv_IPetInfo::NameOfPet nameOfPet) {
    // The counter only goes up, so the id of a removed pet is not given out again and BindSlots
    // can rely on it.
    Pet pet = std::make_shared<Zorv_PetDetail>(nameOfPet, currentIdCreated++);
    listPetDetail.push_back(pet);
    Zorv_PettodexDetail* bookEntry = Profile().pettodexData().GetPettodexItemDetail(nameOfPet);
    if (bookEntry && !bookEntry->isUnlocked) bookEntry->Unlock();
    return pet;
}

Zorv_PetData::Pet Zorv_PetData::GetPetDetail(std::int64_t id) const {
    const Pet* found = LookUp(listPetDetail, "listPetDetail", &Zorv_PetDetail::id, id);
    return found ? *found : nullptr;
}

void Zorv_PetData::EquipPetOnLeft(std::int64_t petId) {
    // An unknown id leaves the slot as it was; only an empty Pet clears it.
    if (Pet pet = GetPetDetail(petId)) EquipPetOnLeft(std::move(pet));
}

void Zorv_PetData::EquipPetOnLeft(Pet petDetail) { currentPetOnLeftDetail = std::move(petDetail); }

void Zorv_PetData::UnEquipPetOnLeft() { EquipPetOnLeft(Pet()); }

void Zorv_PetData::EquipPetOnRight(std::int64_t petId) {
    if (Pet pet = GetPetDetail(petId)) EquipPetOnRight(std::move(pet));
}

void Zorv_PetData::EquipPetOnRight(Pet petDetail) {
    if (rightPetSlotIsUnlocked) currentPetOnRightDetail = std::move(petDetail);
}

void Zorv_PetData::UnEquipPetOnRight() { EquipPetOnRight(Pet()); }

// Taken by value, since a reference into listPetDetail would change while std::erase shifts the
// entries. The comparison is by pointer, so a copy with the same id removes nothing.
void Zorv_PetData::RemovePet(Pet petDetail) {
    std::erase(listPetDetail, petDetail);
    BindSlots();
}

void Zorv_PetData::CombinePet(const Pet& /*mainPetDetail*/, Pet foodPetDetail) { RemovePet(std::move(foodPetDetail)); }

bool Zorv_PetData::FusePet(Pet mainPetDetail, Pet foodPetDetail) {
    // Read before the upgrade, which may itself reach the maximum. With a maximum of 15, a pet at
    // 14 uses up the food, becomes 15 and returns true; the next call returns false.
    const bool canGrow = !mainPetDetail->isMaxBulletLevel();
    if (canGrow) RemovePet(std::move(foodPetDetail));
    mainPetDetail->UpgradeBullet();
    return canGrow;
}

void Zorv_PetData::BindSlots() {
    for (Pet* slot : {&currentPetOnLeftDetail, &currentPetOnRightDetail}) {
        if (!*slot) continue;
        // Matched by id because a loaded slot is a different object from the listed pet. After
        // RemovePet the id is no longer found, which empties the slot.
        const Pet* owned = FindEntry(listPetDetail, &Zorv_PetDetail::id, (*slot)->id);
        *slot = owned ? *owned : nullptr;
    }
}
