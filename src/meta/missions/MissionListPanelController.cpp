/*
 * Runs the missions panel: it creates the list once, shows Claim All while something can be
 * claimed, and keeps a countdown to the next reset. Claims from single rows come back through
 * OnClaimedReward, while Claim All does its own claiming and then leaves the panel. Both read the
 * profile anew, since a claim can change the set of missions.
 */
#include "meta/missions/MissionListPanelController.h"

#include "core/audio/AudioManager.h"
#include "core/helpers/TimeText.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_MissionData.h"
#include "data/records/Zorv_UserData.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "meta/missions/MissionClaim.h"
#include "meta/missions/MissionListController.h"
#include "ui/home/HomeScreenController.h"

REGISTER_COMPONENT(MissionListPanelController,
                   FIELDS(missionListPrefab, missionListHolder, buttonClaimAll, panelCountdown, txtCountdown),
                   ACTIONS(OnClickClaimAll, OnClickExit));

namespace {

// The opening missions and the first batch after them wait for the player.
bool MissionsExpire() {
    // With 10 opening missions and batches of 3, say, the countdown appears once 13 missions have
    // been created.
    return Profile().missionData().numberOfCreatedMission >=
           std::ssize(GameInfo().missionInfo.mainMissions) + Zorv_MissionData::numberOfMission;
}

}  // namespace

void MissionListPanelController::PanelWillAppear() {
    Base::PanelWillAppear();
    // The list outlives one showing of the panel, so it is made and hooked up only the first time.
    if (!missionList) {
        missionList = &missionListPrefab.Make<MissionListController>(missionListHolder);
        missionList->onClaimedReward = {this, &Self::OnClaimedReward};
    }
    Refresh();
}

void MissionListPanelController::OnClaimedReward() {
    Refresh();
    HomeScreenController::Instance()->UpdatePlayerInfo();
}

void MissionListPanelController::Refresh() {
    RefreshMissions();
    panelCountdown->SetActive(MissionsExpire());
    // The countdown loop has no end of its own, so the running check keeps repeated refreshes from
    // starting a second one.
    if (MissionsExpire() && !countdown.IsRunning()) countdown = StartRoutine(CountDown());
}

void MissionListPanelController::RefreshMissions() {
    buttonClaimAll->SetActive(Profile().missionData().HasClaimable());
    missionList->Refresh();
}

Routine MissionListPanelController::CountDown() {
    while (true) {
        // Read again on every pass, because generating missions may move the reset time.
        const DateTime reset = Profile().missionData().timeReset;
        if (Calendar::Now() < reset) {
            txtCountdown->text = "New Missions in " + TimeText::Clock(reset - Calendar::Now());
        } else {
            txtCountdown->text = "Resetting..";
            Profile().missionData().CheckAndGenerateMissions();
            RefreshMissions();
            co_await NextFrame();
        }
        co_await Seconds(1);
    }
}

Routine MissionListPanelController::OnClickClaimAll() {
    if (!Profile().missionData().HasClaimable()) co_return;
    // Taken before the loop, whose rewards can raise the level. The loop looks up the first
    // claimable mission afresh each time, since a claim may replace the missions.
    const int oldLevel = Profile().userData().level;
    while (const auto mission = Profile().missionData().FirstClaimable()) ClaimMission(*mission);
    AudioManager::PlayGetDiamondSound();
    HomeScreenController::Instance()->UpdatePlayerInfo();

    if (Profile().userData().level > oldLevel) {
        // The panel stays until the last popup is closed; without a new level it is left at once.
        co_await ShowLevelsGainedSince(oldLevel);
        Refresh();
        co_await NextFrame();
    }
    OnClickExit();
}
