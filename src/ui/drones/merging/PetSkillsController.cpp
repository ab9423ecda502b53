/*
 * Fills the popup with one row for each skill in the game's configuration, whether or not the
 * player has a drone with it.
 */
#include "ui/drones/merging/PetSkillsController.h"

#include "core/lists/FillCells.h"
#include "data/config/Zorv_GameInfomation.h"
#include "engine/scene/Registration.h"
#include "ui/hangar/HangarDisplay.h"

REGISTER_COMPONENT(PetSkillsItemController, FIELDS(imageIcon, textName, textDescription));
REGISTER_COMPONENT(PetSkillsController, FIELDS(rowPrefab, rowsContainer), ACTIONS(OnClickButtonBack));

void PetSkillsItemController::SetValues(const Zorv_IPetAbilityInfo& petAbilityInfo) {
    ShowTrait(&petAbilityInfo, *imageIcon, *textName, *textDescription);
}

void PetSkillsController::InitData() {
    // The rows belong to this popup, so each newly made one fills its own.
    FillCells(rows, rowPrefab, rowsContainer, GameInfo().listPetAbilityInfo, &PetSkillsItemController::SetValues);
}
