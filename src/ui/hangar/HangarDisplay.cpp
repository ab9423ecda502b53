/*
 * Draws ships and drones as pictures or black silhouettes, and writes trait and skill texts for
 * the screens that share them.
 */
#include "ui/hangar/HangarDisplay.h"

#include <fmt/format.h>

#include "core/Constant.h"
#include "core/helpers/Image_Extension.h"
#include "core/helpers/SceneObject_Extension.h"
#include "core/helpers/Transform_Extension.h"
#include "core/widgets/AlertPanel.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_PetData.h"

void ShowPicture(SceneObject& holder, const Template& model) {
    Transform_Extension::ClearChildren(holder, true);
    SceneObject_Extension::CopyAsImage(SceneObject::Create(std::string(model.Name()), &holder), model);
}

void ShowSilhouetteUnless(bool isKnown, SceneObject& holder, const Template& model) {
    // The picture is made anew on each call, so the black of an unknown model never carries over
    // to a known one.
    ShowPicture(holder, model);
    if (!isKnown) Image_Extension::SetColorAllImage(holder, kBlack);
}

void ShowSkill(const Zorv_PetAbilityDetail& skill, Image& icon, Text& name, Text& description) {
    const Zorv_IPetAbilityInfo* info = skill.myInfo();
    ShowTrait(info, icon, name, description);
    // ShowTrait has just set the text afresh, so the strength is added once: a value of 35 with
    // the unit "%" adds " by 35%".
    if (info && skill.value > 0) description.text += " by " + GeneralNumber(skill.value) + info->unit;
}

std::string GeneralNumber(float value) { return fmt::format("{:.7g}", value); }

void ShowToBeContinued() { AlertPanel::instance()->show("", "TO BE CONTINUED", Constant::kOk); }
