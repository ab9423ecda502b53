/*
 * Pays out a finished mission and plays the level popups that its rewards may lead to. A caller
 * notes the player's level, claims, then passes the old level to the popup routine.
 */
#include "meta/missions/MissionClaim.h"

#include <boost/describe/enum_to_string.hpp>

#include "core/application/ApplicationManager.h"
#include "data/DataManager.h"
#include "data/records/Zorv_MissionData.h"
#include "data/records/Zorv_UserData.h"
#include "ui/home/HomeScreenController.h"

bool ClaimMission(Zorv_MissionDetail& mission) {
    if (!mission.IsClaimable()) return false;
    ApplicationManager::LogEvent("vx_mission_complete",
                                 {{"mission_id", boost::describe::enum_to_string(mission.type, "None")}});
    for (const Zorv_RewardDetail& reward : mission.rewards) Profile().AddItem(reward.nameOfItemReward, reward.quantity);
    // Marked before new missions are generated, as that step may drop this one from the profile.
    mission.isReceived = true;
    Profile().missionData().CheckAndGenerateMissions();
    return true;
}

Routine ShowLevelsGainedSince(int oldLevel) {
    const int newLevel = Profile().userData().level;
    // From level 3 to level 5 this shows 4, then 5; without a gain it shows nothing.
    for (int level = oldLevel + 1; level <= newLevel; ++level) {
        co_await HomeScreenController::Instance()->ShowLevelUpRewardPanel(level);
    }
}
