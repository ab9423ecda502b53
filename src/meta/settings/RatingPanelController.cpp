/*
 * Decides when a rating prompt is due and handles its two answers. Rating is recorded in the
 * profile and opens the store page; putting it off restarts the count of battles.
 */
#include "meta/settings/RatingPanelController.h"

#include "core/application/ApplicationManager.h"
#include "data/BuildSettings.h"
#include "data/DataManager.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "engine/scene/Registration.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "ui/navigation/PanelController.h"

REGISTER_COMPONENT(RatingPanelController, FIELDS(content), ACTIONS(OnButtonRateClicked, OnButtonRemindMeLaterClicked));

namespace {
constexpr int kBattlesWithoutPrompt = 5;
}

bool RatingPanelController::ShouldShowRatingPanel() {
    // The comparison is strict: after 5 battles the answer is still no, after 6 it is yes. One
    // press of Rate makes it no from then on.
    return Profile().gameStatisticData().totalTimeRatingApp <= 0 &&
           Profile().lastCountGamePlayedForRating > kBattlesWithoutPrompt;
}

void RatingPanelController::OpenAppStoreReviewPage() {
    Platform::Get().device->OpenAddress("market://details?id=" + BuildSettings::Get().applicationId);
}

void RatingPanelController::OnEnable() {
    content->ShowOnPanel(Object());
    // Closing with the back key therefore restarts the count as well.
    ApplicationManager::RegisterBackKeyHandler({this, &Self::OnButtonRemindMeLaterClicked});
}

void RatingPanelController::OnButtonRateClicked() {
    Log::Info(">>> RateApp");
    // Counts the press itself, before the store opens; whether a rating follows is not known here.
    ++Profile().gameStatisticData().totalTimeRatingApp;
    Profile().achievementData().SetValueToAchivement(Zorv_IAchievementInfo::Type::RatingApp, 1);
    Object().Destroy();
    // Static and free of members, so it can still be called after the object has been told to go.
    OpenAppStoreReviewPage();
}

void RatingPanelController::OnButtonRemindMeLaterClicked() {
    Profile().lastCountGamePlayedForRating = 0;
    Object().Destroy();
}
