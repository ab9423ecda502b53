/*
 * Draws a skill for a pet or a pet for an egg from weighted pools, with a fixed answer when the
 * pool is empty.
 */
#include "data/config/Zorv_IPetInfo.h"

#include "data/Lookup.h"

Zorv_IPetAbilityInfo::Type Zorv_IPetInfo::GetNewPetAbilityWhenCombinePet() const {
    // The fallback is a valid skill, so the caller cannot tell it from a real draw.
    if (ReportIfEmpty(poolAbilities, "poolAbilities")) return Zorv_IPetAbilityInfo::Type::applyFireElement;
    return DrawWeighted(poolAbilities).abilityType;
}

Zorv_IPetInfo::NameOfPet Zorv_IResourcePetEggInfo::GetRandomNameOfPet() const {
    // Here the fallback is recognisable: `unknown` is no pet.
    if (ReportIfEmpty(poolPetCanCreate, "poolPetCanCreate")) return Zorv_IPetInfo::NameOfPet::unknown;
    return DrawWeighted(poolPetCanCreate).nameOfPet;
}
