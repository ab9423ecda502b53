// Appearing, the buttons with their badges, and the rewards that need no network.
#include "meta/league/LeaderboardController.h"

#include <boost/algorithm/string/case_conv.hpp>

#include "core/audio/AudioManager.h"
#include "core/lists/ScrollViewOptimizer.h"
#include "core/popups/PopupOnDemand.h"
#include "core/scenes/SceneLoader.h"
#include "core/widgets/NoticeBadgeController.h"
#include "data/DataManager.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "data/records/Zorv_MissionData.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "meta/achievements/AchievementNotificationManager.h"
#include "meta/league/LeagueStatus.h"
#include "meta/league/popups/RewardPopups.h"
#include "meta/league/stages/Panel_StageList.h"
#include "ui/home/BattleStarter.h"
#include "ui/home/HomeScreenController.h"

REGISTER_COMPONENT(LeaderboardController,
                   FIELDS(shipPanelPrefab, upgradeBoostPanelPrefab, achievementListPanelPrefab, missionPanelPrefab,
                          settingPanelPrefab, prefabPanelCharacter, leagueResultPrefab, leagueInforPanelPrefab,
                          endlessPrizePrefab, rankChangePanelPrefab, dailyRewardPanelPrefab, leaguePromotionPrefab,
                          musicHome, panelUpdateApp, panelNoInternet, panelLeaderboard, scrollRectOptimizer, textLeague,
                          imgLeague, panelBoss, imgBoss, textBossName, textBossPoint, panelLegend, textTime,
                          panelStageList, buttonUpgradeBoost, buttonMission, buttonAchievement, buttonShip,
                          buttonHangar, missionButtonRect, buttonPlay),
                   ACTIONS(OnButtonStartClicked, OnClickButtonShip, OnClickButtonUpgrade, OnClickButtonMission,
                           OnClickButtonAchievement, OnClickButtonSettings, OnClickButtonLeague, OnClickButtonShop,
                           OnClickButtonEndlessPrizes));

namespace {

// Gives Add and Remove the same event to work on.
Event<>& AchievementToasts() { return AchievementNotificationManager::Instance().OnAchievementNotificationUpgradeShow; }

}  // namespace

void LeaderboardController::OnWake() { scrollRectOptimizer->onChange.Add({this, &Self::OnChange}); }

void LeaderboardController::OnStart() { AudioManager::PlayMusic(musicHome); }

// Takes one of two paths. With an opening mission to claim on the first appearance, it draws just
// the banner and leaves a request for PanelDidAppear. Otherwise it fills the panel and starts the
// popups.
void LeaderboardController::PanelWillAppear() {
    Base::PanelWillAppear();
    // Set on each appearance, so the button comes alive once the tutorial is over.
    buttonMission->interactable = !LeagueStatus::IsInTutorial();
    ShowBanner();
    if (isFirstAppear && LeagueStatus::HasOpeningMissionToClaim()) {
        // Cleared here so that the next appearance, such as the return from the missions, takes
        // the full path below.
        isFirstAppear = false;
        isMissionPushDue = true;  // Not yet: the stack ignores a push during a slide.
        return;
    }

    panelStageList->Show();
    LoadLeaderBoard();
    // The flag is set in the same step that reads it, so coming back to the panel doesn't load the
    // result again.
    if (!std::exchange(didLoadWeeklyResult, true)) LoadWeeklyResult();
    // This routine and the next run side by side; neither waits for the other.
    StartRoutine(ShowOfflinePopUp());
    StartRoutine(WaitForLeaderboardAndRefreshUI());
}

void LeaderboardController::PanelDidAppear() {
    Base::PanelDidAppear();
    // Paired with the Remove in PanelWillDisappear. The direct check that follows makes up for
    // toasts shown while the panel wasn't listening.
    AchievementToasts().Add({this, &Self::CheckAchievementAvailable});
    CheckAchievementAvailable();
    CheckMissionRewardAvailable();
    CheckShipUpgradeAvaiable();
    ChechUpgradeBoostAvailable();
    NoticeBadgeController::SetBadgeOnPanel(buttonHangar->Object(), LeagueStatus::IsUnlockWaitingInHangar());
    // Comes last, when the slide is over and the badges are set. The exchange clears the request,
    // so it is pushed once.
    if (std::exchange(isMissionPushDue, false)) OnClickButtonMission();
}

void LeaderboardController::PanelWillDisappear() {
    Base::PanelWillDisappear();
    AchievementToasts().Remove({this, &Self::CheckAchievementAvailable});
}

void LeaderboardController::ShowBanner() {
    const League& league = LeagueStatus::Current();
    textLeague->text = boost::to_upper_copy(league.leagueName);
    imgLeague->sprite = league.leagueIcon;
    textTime->text.clear();
    imgBoss->sprite = league.bossIcon;
    textBossName->text = boost::to_upper_copy(league.bossName);
    // A league without a gate leaves the text as it was.
    if (const auto gate = LeagueStatus::BossGate(league)) textBossPoint->text = std::to_string(*gate);
    // Just one of the two panels shows: the legend in the top league, the boss in any other.
    panelBoss->SetActive(!LeagueStatus::IsInTopLeague());
    panelLegend->SetActive(LeagueStatus::IsInTopLeague());
}

void LeaderboardController::OnButtonStartClicked() {
    // The battle loads only on true; otherwise the player stays here.
    if (Require<BattleStarter>().PayOrOfferRefill()) BattleStarter::LoadGameScene();
}

void LeaderboardController::OnClickButtonShop() { HomeScreenController::Instance()->OnButtonPurchaseCrystalClicked(); }

// Also the handler of the toast event, so the badge can change while the panel is open.
void LeaderboardController::CheckAchievementAvailable() {
    NoticeBadgeController::SetBadgeOnPanel(buttonAchievement->Object(), Profile().achievementData().HasClaimable());
}

void LeaderboardController::CheckMissionRewardAvailable() {
    NoticeBadgeController::SetBadgeOnPanel(*missionButtonRect, Profile().missionData().HasClaimable());
}

void LeaderboardController::CheckShipUpgradeAvaiable() {
    NoticeBadgeController::SetBadgeOnPanel(buttonShip->Object(), LeagueStatus::CanAffordShipOrUpgrade());
}

void LeaderboardController::ChechUpgradeBoostAvailable() {
    NoticeBadgeController::SetBadgeOnPanel(buttonUpgradeBoost->Object(), LeagueStatus::CanAffordBoost());
}

// Awaits the daily reward before it turns to the promotion, so the two don't start together. When
// neither is due, both return at once and the flag at the end is still set.
Routine LeaderboardController::ShowOfflinePopUp() {
    while (SceneLoader::isLoading) co_await NextFrame();  // Behind the loading screen a popup opens unseen and unheard.
    co_await RoutineCheckForDailyReward();
    co_await ShowLeaguePromotion();
    // What came before may have changed what the player can afford, so the badges set in
    // PanelDidAppear are worked out again.
    CheckShipUpgradeAvaiable();
    ChechUpgradeBoostAvailable();
    isShowedOfflinePopup = true;
}

Routine LeaderboardController::RoutineCheckForDailyReward() {
    const bool hasPlayed = Profile().gameStatisticData().totalTimePlayGame > 0;
    // Nothing is due before the first game. The rest compares days: with the last reward on the
    // 10th, it returns on the 10th and goes on from the 11th.
    if (!hasPlayed || Calendar::Today() <= Profile().lastReceivedDailyRewardDate) co_return;
    // Stored before the popup opens, so if the panel appears again meanwhile, the test above
    // already stops a second one.
    Profile().lastReceivedDailyRewardDate = Calendar::Today();
    co_await PopupOnDemand(dailyRewardPanel, dailyRewardPanelPrefab).DoShow();
}

Routine LeaderboardController::ShowLeaguePromotion() {
    // Reads and clears the flag in one step, so a promotion is announced once and a later call
    // finds nothing to show.
    if (std::exchange(Profile().didUpLeague, false))
        co_await PopupOnDemand(leaguePromotionPanel, leaguePromotionPrefab).Show();
}
