// The owned pets and the two slots beside the ship. A slot is empty or holds an entry of the list itself, never a copy.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/config/Zorv_IPetInfo.h"

// A pet's learnt skill.
struct Zorv_PetAbilityDetail {
    Zorv_PetAbilityDetail() = default;
    // Draws the skill's strength from its configured range.
    explicit Zorv_PetAbilityDetail(Zorv_IPetAbilityInfo::Type type);

    Zorv_IPetAbilityInfo::Type myType = Zorv_IPetAbilityInfo::Type::applyFireElement;
    float value = 0;

    const Zorv_IPetAbilityInfo* myInfo() const;
};
BOOST_DESCRIBE_STRUCT(Zorv_PetAbilityDetail, (), (myType, value))

// One owned pet.
struct Zorv_PetDetail {
    Zorv_PetDetail() = default;
    Zorv_PetDetail(Zorv_IPetInfo::NameOfPet name, std::int64_t petId);

    Zorv_IPetInfo::NameOfPet nameOfPet = Zorv_IPetInfo::NameOfPet::unknown;
    std::int64_t id = 0;
    std::int64_t exp = 0;  // In total, over all levels.
    int bulletLevel = 1;   // Experience raises it to 10, fusion beyond.
    Zorv_IBulletElementInfo::Type bulletElement = Zorv_IBulletElementInfo::Type::neutral;
    std::optional<Zorv_PetAbilityDetail> abilityDetail;

    const Zorv_IPetInfo* myInfo() const;
    bool isMaxBulletLevel() const { return bulletLevel >= myInfo()->maxBulletLevel; }
    void UpgradeBullet();
    void SetNewAbility(Zorv_IPetAbilityInfo::Type petAbilityType) { abilityDetail.emplace(petAbilityType); }
    void SetNewAbility(const Zorv_PetAbilityDetail& newPetAbility) { abilityDetail = newPetAbility; }
};
BOOST_DESCRIBE_STRUCT(Zorv_PetDetail, (), (nameOfPet, id, exp, bulletLevel, bulletElement, abilityDetail))

struct Zorv_PetData {
    using Pet = std::shared_ptr<Zorv_PetDetail>;
    static constexpr std::int64_t petNotEquiped = -1;

    std::vector<Pet> listPetDetail;
    Pet currentPetOnLeftDetail;
    Pet currentPetOnRightDetail;
    std::int64_t currentIdCreated = 0;
    bool rightPetSlotIsUnlocked = false;

    Pet AddNewPet(Zorv_IPetInfo::NameOfPet nameOfPet);
    Pet GetPetDetail(std::int64_t id) const;

    void EquipPetOnLeft(std::int64_t petId);
    void EquipPetOnLeft(Pet petDetail);
    void UnEquipPetOnLeft();
    // These do nothing until the right slot is unlocked.
    void EquipPetOnRight(std::int64_t petId);
    void EquipPetOnRight(Pet petDetail);
    void UnEquipPetOnRight();

    // The screens take the prices, and give a combined pet its skill.
    void RemovePet(Pet petDetail);
    void CombinePet(const Pet& mainPetDetail, Pet foodPetDetail);
    // False, with the food kept, when the main pet is at its top level.
    bool FusePet(Pet mainPetDetail, Pet foodPetDetail);

    // The save file holds each slot as a copy; this finds the owned pet again, or empties the slot.
    void BindSlots();
};
BOOST_DESCRIBE_STRUCT(Zorv_PetData, (),
                      (listPetDetail, currentPetOnLeftDetail, currentPetOnRightDetail, currentIdCreated,
                       rightPetSlotIsUnlocked))
