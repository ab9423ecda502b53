/*
 * Works out what a finished battle pays: gold with its bonus, and pet experience turned into
 * levels. The battle manager asks here whether to spend a doubler, and afterwards the screen
 * manager lets each pet gain.
 */
#include "gameplay/battle/Settlement.h"

#include "data/Arithmetic.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_PetData.h"

namespace {

// Only fusion raises a pet beyond it.
constexpr int kTopLevelByExperience = 10;

bool IsFullyGrown(const Zorv_PetDetail& pet) { return pet.bulletLevel >= kTopLevelByExperience; }

// A fraction of the current level; a fully grown pet shows 0.
float ProgressInLevel(const Zorv_PetDetail& pet) {
    if (IsFullyGrown(pet)) return 0;
    return static_cast<float>(GameInfo().GetExpEarnedOnLevel(pet.bulletLevel, pet.exp)) /
           static_cast<float>(GameInfo().GetExpNeededForLevel(pet.bulletLevel));
}

}  // namespace

// 200 gold at 0.5 gives 300.
int GoldWithBonus(int gold, double bonus) { return ClampedSum(gold, ClampToInt(gold * bonus)); }

bool WantsDoubleExperience(const Zorv_PetData& pets) {
    const auto& left = pets.currentPetOnLeftDetail;
    const auto& right = pets.currentPetOnRightDetail;
    if (left && right) return !IsFullyGrown(*left) || !IsFullyGrown(*right);
    return left || right;
}

ResultsManager::PetInformation GainPetExperience(Zorv_PetDetail& pet, std::int64_t gain) {
    ResultsManager::PetInformation result;
    result.LevelBefore = pet.bulletLevel;
    result.ExpBefore = ProgressInLevel(pet);

    // Experience is a running total that a level-up does not reduce, and one gain can cross
    // several levels.
    if (!IsFullyGrown(pet)) pet.exp += gain;
    while (!IsFullyGrown(pet) && pet.exp >= GameInfo().GetExpForLevel(pet.bulletLevel)) ++pet.bulletLevel;

    result.LevelAfter = pet.bulletLevel;
    result.ExpAfter = ProgressInLevel(pet);
    return result;
}
