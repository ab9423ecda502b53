/*
 * Fills the fields that the drone panels have in common, looking up the traits in the game data.
 * Derived panels call Describe first and then overwrite single fields, as DroneDetailController
 * does with the species text and the element picture.
 */
#include "ui/drones/DroneSheet.h"

#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_PetData.h"
#include "engine/scene/Registration.h"
#include "ui/hangar/HangarDisplay.h"

REGISTER_COMPONENT(DroneSheet,
                   FIELDS(txtName, imgIcon, imgBulletType, imgSpecies, imgElement, txtBulletType, txtBulletDescription,
                          txtSpeciesName, txtSpeciesDescription, txtElementName, txtElementDescription));

void DroneSheet::Describe(const Zorv_PetDetail& drone) {
    const Zorv_GameInfomation& game = GameInfo();
    const Zorv_IPetInfo& info = *drone.myInfo();
    txtName->text = info.myName;
    ShowPicture(*imgIcon, info.objectTemplate);
    ShowTrait(game.GetBasicAttackInfo(info.basicAtkType), *imgBulletType, *txtBulletType, *txtBulletDescription);
    ShowTrait(game.GetPetTypeInfo(info.typePet), *imgSpecies, *txtSpeciesName, *txtSpeciesDescription);
    // The element is read from the drone itself, while attack and rarity come from its info.
    ShowTrait(game.GetBulletElementInfo(drone.bulletElement), *imgElement, *txtElementName, *txtElementDescription);
}
