// The board, the top league's week, and the popups that wait for the score service.
#include "core/helpers/ComponentExtension.h"
#include "core/lists/ScrollViewOptimizer.h"
#include "data/DataManager.h"
#include "data/TempDataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_UserData.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Text.h"
#include "meta/league/LeaderboardController.h"
#include "meta/league/LeagueStatus.h"
#include "meta/league/board/LeaderboardItemController.h"
#include "meta/league/board/Ranking.h"
#include "meta/league/board/WeeklyCycle.h"
#include "meta/league/lists/EndlessPrizesController.h"
#include "meta/league/lists/ListScrolling.h"
#include "meta/league/popups/LeagueResultController.h"
#include "meta/league/popups/RankChangedController.h"
#include "services/scores/WebserviceHelper.h"
#include "ui/home/HomeScreenController.h"
#include "ui/navigation/PanelNavigationController.h"

namespace {

template <class Popup>
Popup& MakeOverHome(Template source) {
    return ComponentExtension::InstantiateAdvance<Popup>(source, &HomeScreenController::Instance()->Object());
}

}  // namespace

// Can be called again at any time: a board already held, a request in flight or a missing network
// makes it do nothing. WaitForLeaderboardAndRefreshUI polls the same request handle.
void LeaderboardController::LoadLeaderBoard() {
    if (leaderboard || leaderboardRequest || !WebserviceHelper::IsNetworkReachable()) return;
    leaderboardRequest = WebserviceHelper::Instance().LoadLeaderboard(
        Zorv_UserData::deviceId, Profile().userData().socialId, static_cast<int>(Profile().currentLeague),
        {this, &Self::OnLeaderboardAnswer});
}

// Builds the board in a fixed order: read, sort, add the player, number. A failed answer leaves
// leaderboard empty, so ShowBoard falls back to the no-internet panel and LoadLeaderBoard can ask
// again.
void LeaderboardController::OnLeaderboardAnswer(bool success, const WSError*, const WSLeaderBoardResponse* result) {
    if (!success) return;
    // Comes before the loop below because entering a new week zeroes highScore, which the loop
    // then sets from the player's row. A cached answer is left out, since its server time is from
    // an earlier moment.
    if (LeagueStatus::IsInTopLeague() && !result->isLoadedFromCache) FollowWeek(result->serverTime);

    WSLeaderboardItem unlisted = Profile().GenerateLeaderboardItem();
    if (LeagueStatus::IsInTopLeague()) unlisted.score = 0;  // There, only what the service has of this week counts.
    std::vector<WSLeaderboardItem> rows = Ranking::ReadRows(result->boards);
    Ranking::SortByScore(rows);
    // Runs before the player is added, so that the unlisted row with its score of 0 cannot
    // overwrite highScore.
    for (const WSLeaderboardItem& row : rows) {
        if (row.me) Profile().highScore = row.score;
    }
    Ranking::IncludePlayer(rows, unlisted);
    Ranking::Number(rows);

    // Takes the rows above the player: ranks 1 to 3 for index 3, none for the leader. Must precede
    // the move of rows below.
    TempDataManager::Instance()->listPlayerNeedToPass.assign(rows.begin(), rows.begin() + Ranking::PlayerIndex(rows));
    leaderboard = *result;
    leaderboard->leaderboards = std::move(rows);
}

void LeaderboardController::FollowWeek(const std::string& serverTime) {
    const std::optional<DateTime> serverNow = Calendar::ParseUtc(serverTime);
    // The end date then stays as it was. At its initial kMinDate, RoutineUpdateTime shows the
    // processing text instead of a countdown.
    if (!serverNow) return Log::Warning("The score service sent no readable time");
    weeklyLeaderboardEndDate = WeeklyCycle::EndOfWeek(*serverNow, Calendar::Now());
    WeeklyCycle::EnterWeek(Profile(), weeklyLeaderboardEndDate);
}

Routine LeaderboardController::WaitForLeaderboardAndRefreshUI() {
    // The tutorial gets no popups from this chain, so its flag is set at once, without waiting for
    // the network.
    if (LeagueStatus::IsInTutorial()) isShowedOnlinePopup = true;
    while (leaderboardRequest) co_await NextFrame();
    ShowBoard();
    if (leaderboard && LeagueStatus::IsInTopLeague()) StartRoutine(RoutineUpdateTime());

    // Keeps the two chains apart: the rank and result popups start only after the offline ones
    // have ended, and then one after the other.
    co_await Until([this] { return isShowedOfflinePopup; });
    if (!LeagueStatus::IsInTutorial()) {
        co_await DoCheckForPlayerRank();
        co_await DoCheckForLeagueResult();
    }
    isShowedOnlinePopup = true;
}

void LeaderboardController::ShowBoard() {
    const bool isOutdated = leaderboard && leaderboard->hasNewVersion;
    prefabPanelCharacter->SetActive(false);
    panelNoInternet->SetActive(!leaderboard);
    panelUpdateApp->SetActive(isOutdated);
    panelLeaderboard->SetActive(leaderboard && !isOutdated);
    // Past this point leaderboard holds a value, which the lines below and DoScrollToPlayer
    // dereference unchecked.
    if (!panelLeaderboard->IsActiveSelf()) return;

    scrollRectOptimizer->SetData(std::ssize(leaderboard->leaderboards));
    DoScrollToPlayer();
    scrollRectOptimizer->BeginUpdate(-1);
}

void LeaderboardController::OnChange(SceneObject& row, int index) {
    if (leaderboard) row.Require<LeaderboardItemController>().SetData(leaderboard->leaderboards.at(index));
}

void LeaderboardController::DoScrollToPlayer() {
    const std::vector<WSLeaderboardItem>& rows = leaderboard->leaderboards;
    ScrollView& view = scrollRectOptimizer->ScrollRect();
    view.SetNormalizedPosition(ListScrolling::Of(view, std::ssize(rows)).Centring(Ranking::PlayerIndex(rows)));
}

Routine LeaderboardController::RoutineUpdateTime() {
    // Tested once, before the loop. If the week ends while the countdown runs, the text stays at
    // 00:00:00, because the loop has no exit of its own.
    if (weeklyLeaderboardEndDate < Calendar::Now()) {
        textTime->text = "Processing Prizes";
        co_return;
    }
    while (true) {
        textTime->text = WeeklyCycle::CountdownText(weeklyLeaderboardEndDate - Calendar::Now());
        co_await Seconds(1);
    }
}

RoutineHandle LeaderboardController::DoCheckForPlayerRank() {
    return leaderboard ? StartRoutine(RoutineCheckForPlayerRank()) : RoutineHandle{};
}

Routine LeaderboardController::RoutineCheckForPlayerRank() {
    const std::vector<WSLeaderboardItem>& rows = leaderboard->leaderboards;
    const int index = Ranking::PlayerIndex(rows);
    // Stores the new rank whether or not a popup follows, so an improvement is shown once. Going
    // from rank 8 to 5 shows rows[5], the row just below, and rows[4], the player. After a week's
    // reset the old rank is -1, which no rank is below, so nothing shows; nor does it in last
    // place, where no row follows.
    const int oldRank = std::exchange(Profile().lastLeagueRank, rows[index].rank);
    if (rows[index].rank < oldRank && index + 1 < std::ssize(rows)) {
        co_await MakeOverHome<RankChangedController>(rankChangePanelPrefab).DoShow(rows[index + 1], rows[index]);
    }
}

void LeaderboardController::LoadWeeklyResult() {
    if (lastWeekResult || !LeagueStatus::IsInTopLeague() || !WebserviceHelper::IsNetworkReachable()) return;
    weeklyResultRequest = WebserviceHelper::Instance().LoadReward(
        Zorv_UserData::deviceId, Profile().userData().socialId, Profile().leaderboardRewardVersion,
        {this, &Self::OnWeeklyResultAnswer});
}

void LeaderboardController::OnWeeklyResultAnswer(bool success, const WSError*, const WSLastWeekResultResponse* result) {
    if (success) lastWeekResult = WeeklyCycle::ReadResult(*result);
}

Routine LeaderboardController::RoutineCheckForLeagueResult() {
    while (weeklyResultRequest) co_await NextFrame();
    if (!lastWeekResult) co_return;
    const RoutineHandle showing =
        MakeOverHome<LeagueResultController>(leagueResultPrefab)
            .DoShow(lastWeekResult->top3, lastWeekResult->me, {this, &Self::OnClaim}, lastWeekResult->me.prize);
    // OnClaim may have emptied lastWeekResult by the time this resumes, so it must not be read
    // after the wait.
    co_await showing;
}

void LeaderboardController::OnClaim() {
    // A second call finds no result and grants nothing. Claim reads the result, so the reset has
    // to follow it, and saving after Claim stores version and prize together.
    if (!lastWeekResult) return;
    WeeklyCycle::Claim(Profile(), *lastWeekResult);
    lastWeekResult.reset();
    DataManager::Save();
    HomeScreenController::Instance()->UpdatePlayerInfo();
    CheckShipUpgradeAvaiable();
    ChechUpgradeBoostAvailable();
}

void LeaderboardController::OnClickButtonEndlessPrizes() {
    // Without a board the default standing has rank 999999, ratio 999 and score 0, so in practice
    // only a tier with no rank limits and no minimum score above 0 can match.
    const WeeklyCycle::Standing standing =
        leaderboard ? WeeklyCycle::StandingOn(leaderboard->leaderboards) : WeeklyCycle::Standing{};
    auto& prizes = panelNavigationController->PanelOf<EndlessPrizesController>(endlessPrizePrefab);
    prizes.currentPrize = WeeklyCycle::PrizeFor(standing, GameInfo().endlessPrizeInfo.prizeInfos);
    panelNavigationController->pushPanelController(prizes);
}
