// The rules by which a finished battle changes the profile. The battle manager and the screen manager apply them.
#pragma once

#include <cstdint>

#include "gameplay/overlays/ResultsManager.h"

struct Zorv_PetData;
struct Zorv_PetDetail;

// The bonus is a fraction, and what it adds is cut to a whole number.
int GoldWithBonus(int gold, double bonus);

// Whether a double-experience consumable is spent on this team: it needs a pet, and not two that are fully grown.
bool WantsDoubleExperience(const Zorv_PetData& pets);

// Adds experience and the levels that it earns, up to level 10. A pet of that level or more gains nothing.
ResultsManager::PetInformation GainPetExperience(Zorv_PetDetail& pet, std::int64_t gain);
