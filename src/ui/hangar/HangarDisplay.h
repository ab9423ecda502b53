// The small ways of showing things that the hangar, the drone screens and the ability screens share.
#pragma once

#include <string>

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Template.h"

struct Zorv_PetAbilityDetail;

// Replaces the holder's children with a picture of the ship or drone. The holder's scale sets its size.
void ShowPicture(SceneObject& holder, const Template& model);
void ShowSilhouetteUnless(bool isKnown, SceneObject& holder, const Template& model);

// An attack type, a rarity, an element or a skill. One that is not configured leaves the row as it was.
template <class Info>
void ShowTrait(const Info* info, Image& icon, Text& name, Text& description) {
    if (!info) return;
    icon.sprite = info->myAvatar;
    name.text = info->myName;
    description.text = info->myDescription;
}

// The same for a learnt skill, with its strength: "Raises this drone's damage by 35%".
void ShowSkill(const Zorv_PetAbilityDetail& skill, Image& icon, Text& name, Text& description);

// Up to seven significant digits and no trailing zeros.
std::string GeneralNumber(float value);

// The alert of the buttons that lead nowhere yet.
void ShowToBeContinued();
