#include "meta/missions/MissionListController.h"

#include "core/audio/AudioManager.h"
#include "data/DataManager.h"
#include "data/records/Zorv_MissionData.h"
#include "data/records/Zorv_UserData.h"
#include "engine/scene/Registration.h"
#include "meta/missions/MissionClaim.h"
#include "meta/missions/MissionListItemController.h"

REGISTER_COMPONENT(MissionListController, FIELDS(itemContainer, itemPrefab));

void MissionListController::Refresh() {
    const auto& missions = Profile().missionData().missions;
    while (items.size() < missions.size()) {
        items.push_back(&itemPrefab.Make<MissionListItemController>(itemContainer));
        items.back()->onClaimClick = {this, &Self::Claim};
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->SetActive(i < missions.size());
        if (i < missions.size()) items[i]->SetData(missions[i]);
    }
}

void MissionListController::Claim(std::shared_ptr<Zorv_MissionDetail> mission) {
    const int oldLevel = Profile().userData().level;
    if (!ClaimMission(*mission)) return;
    AudioManager::PlayGetDiamondSound();
    onClaimedReward();
    Refresh();
    StartRoutine(ShowLevelsGainedSince(oldLevel));
}
