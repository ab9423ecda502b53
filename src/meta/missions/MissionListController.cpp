/*
 * Fills one row for each mission in the profile and handles the claim that a row sends back. After
 * a successful claim the owner is told first, then the rows are rebuilt from the profile and the
 * level popups start.
 */
#include "meta/missions/MissionListController.h"

#include "core/audio/AudioManager.h"
#include "core/lists/FillCells.h"
#include "data/DataManager.h"
#include "data/records/Zorv_MissionData.h"
#include "data/records/Zorv_UserData.h"
#include "engine/scene/Registration.h"
#include "meta/missions/MissionClaim.h"
#include "meta/missions/MissionListItemController.h"

REGISTER_COMPONENT(MissionListController, FIELDS(itemContainer, itemPrefab));

void MissionListController::Refresh() {
    FillCells(items, itemPrefab, itemContainer, Profile().missionData().missions,
              [this](MissionListItemController& row, const auto& mission) {
                  row.SetData(mission);
                  row.onClaimClick = {this, &Self::Claim};
              });
}

void MissionListController::Claim(std::shared_ptr<Zorv_MissionDetail> mission) {
    // Read before the claim, whose rewards can raise the level.
    const int oldLevel = Profile().userData().level;
    if (!ClaimMission(*mission)) return;
    AudioManager::PlayGetDiamondSound();
    onClaimedReward();
    Refresh();
    StartRoutine(ShowLevelsGainedSince(oldLevel));
}
