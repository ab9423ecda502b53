#include "meta/achievements/AchievementClaim.h"

#include "core/application/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "data/DataManager.h"
#include "data/records/Zorv_AchievementData.h"
#include "ui/home/HomeScreenController.h"

bool ClaimAchievement(Zorv_AchievementDetail& achievement) {
    if (!achievement.IsClaimable()) return false;
    achievement.RecieveReward();
    // A battle shows the entry of its own category's list, which after a load is another object.
    if (const auto listed = Profile().achievementData().GetAchievementDetail(achievement.id)) listed->isReceived = true;
    ApplicationManager::LogEvent("vx_unlock_achievement", {{"achievement_id", achievement.id}});
    return true;
}

void ShowAchievementsClaimed() {
    AudioManager::PlayGetDiamondSound();
    if (const auto home = HomeScreenController::Instance()) home->UpdatePlayerInfo();
}
