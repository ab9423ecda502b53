/*
 * Gives the special pets what they do beyond firing, in InstallMore overrides that the base class
 * runs through its callback once the guns are installed. All but the mimic cast their
 * configuration by reference, so a pet set up with parameters of the wrong type throws
 * std::bad_cast instead of going on with bad values.
 */
#include "combat/pets/SpecialPets.h"

#include "combat/guns/GunControler.h"
#include "combat/ship/AuraOfPcPlayer.h"
#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/ShieldController.h"
#include "data/config/Zorv_IParameterInfo.h"
#include "data/records/Zorv_PetData.h"
#include "engine/scene/PlainComponent.h"

REGISTER_COMPONENT(Pet029Controller);
REGISTER_COMPONENT(Pet032Controller, FIELDS(shield));

REGISTER_COMPONENT(MimicPetController);
PLAIN_COMPONENT(Pet030Controller, MimicPetController);
PLAIN_COMPONENT(Pet031Controller, MimicPetController);

REGISTER_COMPONENT(LearnerPetController);
PLAIN_COMPONENT(Pet033Controller, LearnerPetController);
PLAIN_COMPONENT(Pet034Controller, LearnerPetController);
PLAIN_COMPONENT(Pet035Controller, LearnerPetController);
PLAIN_COMPONENT(Pet036Controller, LearnerPetController);

namespace {

// Returns a reference into the record, so that the caller can add to the chosen field.
float& LearntBonus(CharactorParameterBonus& bonus, Zorv_IBasicAttackInfo::Type subject) {
    using Attack = Zorv_IBasicAttackInfo::Type;
    switch (subject) {
        case Attack::learnerDualGun: return bonus.percentTimeBonusUseDualGun;
        case Attack::learnerDoubleScore: return bonus.percentTimeBonusUseDoubleScore;
        case Attack::learnerMagnetic: return bonus.percentTimeBonusUseMagnet;
        case Attack::learnerHyperDash: return bonus.percentTimeBonusUseHyperDash;
        default: throw std::invalid_argument("a learner pet needs one of the learner attack types");
    }
}

}  // namespace

void Pet029Controller::InstallMore() {
    const auto& parameters = dynamic_cast<const Zorv_Parameter_Pet29_Info&>(Parameters());
    // Level 1 has gained nothing. With a cooldown of 10, a decrease of 0.5 and level 4, the
    // launcher gets 10 - 0.5 * 3 = 8.5. Levels past maxBulletLevel shorten it no further.
    const auto levelsGained = static_cast<float>(std::min(level, petDetail->myInfo()->maxBulletLevel) - 1);
    AddItemLauncher(parameters.basicCooldownToThrowItem - parameters.decreaseCooldownToThrowItem * levelsGained);
}

void MimicPetController::InstallMore() {
    // Comes after ApplyTo, so it replaces the element the guns had. The ship's element is copied
    // once, as it stands at this moment.
    for (IGunController* gun : GetControllersOfGun()) gun->elementOfBullet = myHost->guns().mainGun->elementOfBullet;
}

void Pet032Controller::InstallMore() {
    // Hands the shield to the base class, whose SetAsleep pauses and resumes its rebuilding.
    shieldController = shield;
    shield->Install(AtMyLevel(dynamic_cast<const Zorv_Parameter_Pet32_Info&>(Parameters()).cooldownToCreateShield));
    myHost->hits().shields.push_back(shield);
    AuraOfPcPlayer::Show(myHost->aura().shieldAura, true);
}

void LearnerPetController::InstallMore() {
    const auto& parameters = dynamic_cast<const Zorv_PetLearnerParameterInfo&>(Parameters());
    // Adds to the percentage that PcPlayerControler::InstallBasicParameter assigns from the
    // boosts, so the ship has to be installed first.
    LearntBonus(myHost->parameterBonus, petDetail->myInfo()->basicAtkType) +=
        AtMyLevel(parameters.percentPowerUpTimeBonus);
}
