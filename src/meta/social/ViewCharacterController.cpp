/*
 * Fills a card from one leaderboard row and opens it. The row is kept as a copy, so the card can
 * be redrawn without its source. For the player's own row, name and avatar come from the profile
 * instead, while score, craft and levels still come from the row.
 */
#include "meta/social/ViewCharacterController.h"

#include "core/helpers/SceneObject_Extension.h"
#include "core/helpers/Transform_Extension.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_UserData.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "services/pictures/PilotPicture.h"

REGISTER_COMPONENT(ViewCharacterController,
                   FIELDS(textName, textScore, panelPetA, panelPetB, panelCharacter, textLevelPetA, textLevelPetB,
                          textLevelCharacter, imageAvatar),
                   ACTIONS(OnClickClose));

namespace {

// A ship or a drone. The slot stays empty for one that the configuration does not know.
template <class Info>
void ShowCraft(const Info* info, int level, SceneObject& slot, Text& levelText) {
    // Clears the picture of the craft shown before; otherwise each redraw would add another on
    // top.
    Transform_Extension::ClearChildren(slot, true);
    // An unknown craft gets an empty text rather than a level without a picture.
    levelText.text = info ? std::to_string(level) : "";
    if (!info) return;
    SceneObject& picture = SceneObject::Create("Picture", &slot);
    // Only an image of the craft's template is placed in the slot, not a working ship or drone.
    SceneObject_Extension::CopyAsImage(picture, info->objectTemplate);
    picture.SetLocalPosition(Vec3{0});
}

}  // namespace

RoutineHandle ViewCharacterController::DoShow(const WSLeaderboardItem& row) {
    // Filled before opening, so the card doesn't appear with the previous player's details.
    SetValues(row);
    return Open();
}

void ViewCharacterController::SetValues(const WSLeaderboardItem& row) {
    character = row;
    DoRefresh();
}

void ViewCharacterController::DoRefresh() {
    const Zorv_UserData& player = Profile().userData();
    // The profile has the name as it is now, even if the row was made before a rename.
    textName->text = character.me ? player.myName : character.fullName;
    textScore->text = std::to_string(character.score);

    const Zorv_GameInfomation& game = GameInfo();
    // The ship's level is the row's bullet level; each drone has a level of its own.
    ShowCraft(game.GetShipInfo(character.shipType), character.bulletLevel, *panelCharacter, *textLevelCharacter);
    ShowCraft(game.GetPetInfo(character.leftDroneType), character.leftDroneLevel, *panelPetA, *textLevelPetA);
    ShowCraft(game.GetPetInfo(character.rightDroneType), character.rightDroneLevel, *panelPetB, *textLevelPetB);
    imageAvatar->Show(character.me ? player.avatarUrl : character.avatarUrl);
}
