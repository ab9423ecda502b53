/*
 * Draws a drone into its frame, or leaves the bare frame when there is none. Show keeps the drone
 * in petDetail, which DronePanelLayoutElementController passes on when tapped, so a tap reports
 * the drone shown last.
 */
#include "ui/drones/DronePortrait.h"

#include "data/config/Zorv_GameInfomation.h"
#include "engine/scene/Registration.h"
#include "ui/hangar/HangarDisplay.h"

REGISTER_COMPONENT(DronePortrait, FIELDS(contents, body, level, type, bulletShotType, panelPet));
REGISTER_COMPONENT(DronePanelLayoutElementController, ACTIONS(OnClick));

const Sprite& PanelEquipedPet::FrameOf(Zorv_IPetTypeInfo::Type rarity) const {
    switch (rarity) {
        case Zorv_IPetTypeInfo::Type::Common: return panelCommon;
        case Zorv_IPetTypeInfo::Type::Rare: return panelRare;
        case Zorv_IPetTypeInfo::Type::Legendary: return panelLegendary;
    }
    // Reached for a rarity that is none of the three cases.
    return panelDefault;
}

void DronePortrait::Show(Zorv_PetData::Pet drone) {
    petDetail = std::move(drone);
    contents->SetActive(petDetail != nullptr);
    // Set before the early return, so an emptied portrait doesn't keep the rarity frame of its
    // last drone.
    type->sprite = panelPet.panelDefault;
    if (!petDetail) return;

    const Zorv_IPetInfo& info = *petDetail->myInfo();
    ShowPicture(*body, info.objectTemplate);
    level->text = std::to_string(petDetail->bulletLevel);
    type->sprite = panelPet.FrameOf(info.typePet);
    if (const auto* attack = GameInfo().GetBasicAttackInfo(info.basicAtkType))
        bulletShotType->sprite = attack->myAvatar;
}
