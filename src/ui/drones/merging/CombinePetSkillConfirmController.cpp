/*
 * Shows the rolled skill and keeps it, with the drone and the caller's flag, until the player
 * chooses.
 */
#include "ui/drones/merging/CombinePetSkillConfirmController.h"

#include "engine/scene/Registration.h"
#include "ui/hangar/HangarDisplay.h"

REGISTER_COMPONENT(CombinePetSkillConfirmController, FIELDS(imageSkill, textName, textDescription),
                   ACTIONS(OnClickUseSkill, OnClickClose));

RoutineHandle CombinePetSkillConfirmController::DoShow(Zorv_PetData::Pet drone, const Zorv_PetAbilityDetail& skill,
                                                       BoolWrapper isTaken) {
    petDetail = std::move(drone);
    newPetAbilityDetail = skill;
    isUse = std::move(isTaken);
    ShowSkill(skill, *imageSkill, *textName, *textDescription);
    return Open();
}

void CombinePetSkillConfirmController::OnClickUseSkill() {
    // A click that cannot start the closing takes nothing. The choice is stored while the popup is
    // still hiding, before the caller's wait ends.
    if (!Close()) return;
    Log::Info(">>> Agree Combine Pet Skill");
    petDetail->SetNewAbility(newPetAbilityDetail);
    isUse.Set(true);
}
