// Offers the skill that a combination has rolled. Taking it replaces the drone's own; closing keeps that.
#pragma once

#include "core/helpers/ValueWrapper.h"
#include "core/popups/AnimatedPopup.h"
#include "data/records/Zorv_PetData.h"

class Image;
class Text;

class CombinePetSkillConfirmController : public AnimatedPopup {
    COMPONENT(CombinePetSkillConfirmController, AnimatedPopup)

public:
    // The handle ends when the popup has hidden, and `isTaken` then holds the choice.
    RoutineHandle DoShow(Zorv_PetData::Pet drone, const Zorv_PetAbilityDetail& skill, BoolWrapper isTaken);
    void OnClickUseSkill();
    void OnClickClose() { Close(); }

private:
    Handle<Image> imageSkill;
    Handle<Text> textName, textDescription;

    Zorv_PetData::Pet petDetail;
    Zorv_PetAbilityDetail newPetAbilityDetail;
    BoolWrapper isUse{false};
};
