// The league home: the root of the home stack, from which every screen is reached and every battle is started. On each
// appearance it shows the popups that are due: the daily and promotion rewards, then, once the board has arrived, the
// improved rank and last week's result. The board and the week are in LeaderboardControllerBoard.cpp.
#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Calendar.h"
#include "services/scores/WSResponses.h"
#include "ui/navigation/PanelController.h"

class Button;
class DailyRewardController;
class HttpRequest;
class Image;
class LeaguePromotionController;
class Panel_StageList;
class ScrollViewOptimizer;
class Text;

class LeaderboardController : public PanelController {
    COMPONENT(LeaderboardController, PanelController)
public:
    // Spends the energy and starts the battle, or offers a refill.
    void OnButtonStartClicked();
    void OnClickButtonShip() { PushPanel(shipPanelPrefab); }
    void OnClickButtonUpgrade() { PushPanel(upgradeBoostPanelPrefab); }
    void OnClickButtonMission() { PushPanel(missionPanelPrefab); }
    void OnClickButtonAchievement() { PushPanel(achievementListPanelPrefab); }
    void OnClickButtonSettings() { PushPanel(settingPanelPrefab); }
    void OnClickButtonLeague() { PushPanel(leagueInforPanelPrefab); }
    void OnClickButtonEndlessPrizes();
    void OnClickButtonShop();

    void OnWake() override;
    void OnStart() override;
    void PanelWillAppear() override;
    void PanelDidAppear() override;
    void PanelWillDisappear() override;

    // For the guided tutorial. Each flag is set when its chain of popups has ended, and stays set.
    Handle<Button> buttonPlay, buttonShip;
    bool isShowedOfflinePopup = false;
    bool isShowedOnlinePopup = false;

private:
    void ShowBanner();

    void CheckAchievementAvailable();
    void CheckMissionRewardAvailable();
    void CheckShipUpgradeAvaiable();
    void ChechUpgradeBoostAvailable();

    Routine ShowOfflinePopUp();
    Routine RoutineCheckForDailyReward();
    Routine ShowLeaguePromotion();

    // --- The board and the week

    void LoadLeaderBoard();
    void OnLeaderboardAnswer(bool success, const WSError* error, const WSLeaderBoardResponse* result);
    void FollowWeek(const std::string& serverTime);
    Routine WaitForLeaderboardAndRefreshUI();
    void ShowBoard();
    void OnChange(SceneObject& row, int index);
    void DoScrollToPlayer();
    Routine RoutineUpdateTime();
    RoutineHandle DoCheckForPlayerRank();
    Routine RoutineCheckForPlayerRank();

    void LoadWeeklyResult();
    void OnWeeklyResultAnswer(bool success, const WSError* error, const WSLastWeekResultResponse* result);
    RoutineHandle DoCheckForLeagueResult() { return StartRoutine(RoutineCheckForLeagueResult()); }
    Routine RoutineCheckForLeagueResult();
    void OnClaim();

    Template shipPanelPrefab, upgradeBoostPanelPrefab, achievementListPanelPrefab, missionPanelPrefab;
    Template settingPanelPrefab, leagueInforPanelPrefab, endlessPrizePrefab;
    Template leagueResultPrefab, rankChangePanelPrefab, dailyRewardPanelPrefab, leaguePromotionPrefab;
    AudioClip musicHome;
    Handle<SceneObject> prefabPanelCharacter;  // Stands in for the board while it loads.
    Handle<SceneObject> panelUpdateApp, panelNoInternet, panelLeaderboard;
    Handle<ScrollViewOptimizer> scrollRectOptimizer;
    Handle<SceneObject> panelBoss, panelLegend;
    Handle<Image> imgLeague, imgBoss;
    Handle<Text> textLeague, textBossName, textBossPoint, textTime;
    Handle<Panel_StageList> panelStageList;
    Handle<Button> buttonUpgradeBoost, buttonMission, buttonAchievement, buttonHangar;
    Handle<SceneObject> missionButtonRect;

    Handle<HttpRequest> leaderboardRequest, weeklyResultRequest;
    std::optional<WSLeaderBoardResponse> leaderboard;        // Asked for until there is one, then kept for the visit.
    std::optional<WSLastWeekResultResponse> lastWeekResult;  // Until it is claimed.
    DateTime weeklyLeaderboardEndDate = kMinDate;            // On the device's clock.
    bool didLoadWeeklyResult = false;
    bool isFirstAppear = true;  // Until the missions have opened by themselves, which they do once a visit.
    bool isMissionPushDue = false;
    Handle<DailyRewardController> dailyRewardPanel;
    Handle<LeaguePromotionController> leaguePromotionPanel;
};
