// The league home in the running game, against the local score service or canned answers.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/GamePlaySetting.h"
#include "data/DataManager.h"
#include "data/TempDataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_EnergyData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "data/records/Zorv_MissionData.h"
#include "data/records/Zorv_UserData.h"
#include "engine/scene/Scenes.h"
#include "meta/league/LeaderboardController.h"
#include "meta/league/LeagueStatus.h"
#include "platform/HttpClient.h"
#include "platform/Platform.h"
#include "platform/ServiceAnswers.h"
#include "services/scores/PendingScore.h"
#include "support/GameTest.h"

namespace {

using nlohmann::json;
using LeagueType = League::LeagueType;

// Answers every request with the same data.
class CannedService : public HttpClient {
public:
    // Wraps the data in the envelope with its status field once, so later requests reuse the same
    // text.
    explicit CannedService(const json& data) : body(json{{"s", 200}, {"data", data}}.dump()) {}
    bool IsNetworkReachable() const override { return true; }

private:
    void Transfer(const HttpMessage&, Answer answer) override {
        ServiceAnswers::Post(answer, HttpResponse{.status = 200, .body = body});
    }

    std::string body;
};

// The team travels as a string that holds JSON, not as a nested object, hence the inner dump. A
// row can thus be valid outside and broken inside, like the "{oops" one below.
json SentRow(const std::string& name, int score, bool me = false) {
    return {{"score", score}, {"me", me}, {"prize", -1}, {"team", json{{"fullName", name}, {"shipType", 99}}.dump()}};
}

// Starts in an empty scene with the tutorials switched off, so a test can arrange the profile, the
// clock and the service first and only then load the home with Visit.
class LeagueHomeTest : public GameTest {
protected:
    LeagueHomeTest() {
        StartIn("children: {}");
        Profile().tutorialStage = TutorialStage::None;
        Profile().needShowEvolveTutorial = false;
        Profile().needShowGamePlayTutorial = false;
    }

    // Looked up anew on each call, so that no test keeps a reference to the panel across a Visit,
    // which loads the scene again.
    static LeaderboardController& Panel() {
        return *SceneObject::FindInScene("Stack")->GetInChildren<LeaderboardController>();
    }
    static void Answer(const json& data) { Platform::Get().http = std::make_shared<CannedService>(data); }

    void Visit() {
        Scenes::Load("Home");
        Play("wait 2");
    }

    // SubmitPendingScore takes no argument, so the score has to reach it through the profile:
    // highScore is set first, then the row is generated from the profile and cached. The wait
    // leaves time for the service to answer.
    void Submit(int score) {
        Profile().highScore = score;
        Profile().cachedBestTeam = std::make_shared<WSLeaderboardItem>(Profile().GenerateLeaderboardItem());
        SubmitPendingScore();
        Play("wait 1");
    }

    // Covers the home with another panel and uncovers it, which makes it appear again without
    // reloading the scene as Visit does.
    void VisitAnotherPanel() { Play("tap /League/Leagues\nwait 1\nback\nwait 1"); }
};

// The row with 900 points has an unreadable team and is dropped, so High leads with 500, the
// player is second with 250 and Low third. The service's 250 replaces the local 400, and only High
// is left to overtake in battle.
TEST_F(LeagueHomeTest, TheBoardSkipsABadRowAndGivesTheBattleThoseAhead) {
    Profile().highScore = 400;
    Answer(
        {{"boards",
          {SentRow("Low", 100), {{"score", 900}, {"team", "{oops"}}, SentRow("Me", 250, true), SentRow("High", 500)}}});
    Visit();
    Play("expect \"1. High\"\nexpect \"(you)\"\nexpect \"3. Low\"");
    EXPECT_EQ(Profile().highScore, 250);
    EXPECT_EQ(Profile().lastLeagueRank, 2);
    ASSERT_EQ(TempDataManager::Instance()->listPlayerNeedToPass.size(), 1);
    EXPECT_EQ(TempDataManager::Instance()->listPlayerNeedToPass[0].score, 500);
}

// The time cannot be parsed, the version is a bare number and there are no boards. The player then
// stands alone at rank 1, the countdown gives way to its waiting text, and the local 400 stays
// because no own row contradicts it.
TEST_F(LeagueHomeTest, AnAnswerWithoutRowsTimeOrOwnResultStillEndsTheLoading) {
    Profile().currentLeague = LeagueType::Legends;
    Profile().highScore = 400;
    Answer({{"serverTime", "soon"}, {"version", 3}, {"top3Offline", json::array()}});
    Visit();
    Play("expect \"1. Guest\"\nexpect \"Processing Prizes\"\nexpect-no \"Last week\"");
    EXPECT_TRUE(Panel().isShowedOnlinePopup);
    EXPECT_EQ(Profile().highScore, 400);
}

TEST_F(LeagueHomeTest, AServiceThatNamesItsZoneStillEndsTheWeek) {
    Profile().currentLeague = LeagueType::Legends;
    // Both clocks name the same moment, Saturday noon UTC, which leaves 36 hours until Monday. The
    // service's extra 120 ms puts the end just short of 02:00 on the device, so the hour reads 01.
    Calendar::Set(Calendar::Parse("2024-01-06T14:00:00").value(), std::chrono::hours{2});
    Answer({{"serverTime", "2024-01-06T12:00:00.120Z"}, {"boards", json::array()}});
    Visit();
    Play("expect \"1d 11:59:5\"\nexpect-no \"Processing Prizes\"");
    EXPECT_EQ(Calendar::Format(Profile().weeklyLeaderboardEndDate).substr(0, 13), "2024-01-08T01");
}

TEST_F(LeagueHomeTest, WithoutABoardItSaysWhyAndAsksAgainOnTheNextAppearance) {
    for (const std::string trouble : {"fail scores", "fail scores garbage", "offline"}) {
        Play(trouble);
        Visit();
        Play("expect \"No connection\"\nonline\nmend scores");
        // The popup sequence has to finish even without a board, or the home would stay stuck in
        // loading.
        EXPECT_TRUE(Panel().isShowedOnlinePopup) << trouble;
        VisitAnotherPanel();
        Play("expect \"(you)\"\nexpect-no \"No connection\"");
    }
    // An outdated version is a case apart: it asks for an update instead of reporting the
    // connection.
    Play("fail scores new-version");
    Visit();
    Play("expect \"Time to update\"\nexpect-no \"(you)\"");
}

// The popups form a queue: daily reward, promotion, rank. Each opens only after the one before is
// closed, and the two isShowed flags tell how far the queue has got. The second visit must show
// none of them and pay nothing more.
TEST_F(LeagueHomeTest, TheDailyRewardThePromotionAndTheRankComeInTurnAndOnce) {
    Profile().currentLeague = LeagueType::Warriors;
    Profile().didUpLeague = true;
    Profile().lastLeagueRank = 30;
    Profile().gameStatisticData().totalTimePlayGame = 1;
    const int daily = LeagueStatus::Current().dailyRewards[0].quantity;
    // The player has moved up to Warriors, but the promotion pays the clear rewards of Hunters,
    // the league left behind.
    const int promotion = GameInfo().GetLeague(LeagueType::Hunters)->clearRewards[0].quantity;
    Submit(20'000);

    Visit();
    Play("expect \"League 4 - Warriors\"");
    // The daily reward is already in the profile while its popup is still open, so leaving with
    // the back key loses nothing.
    EXPECT_EQ(Profile().mineral, daily);
    Play("back\nwait 1\nexpect \"Rewards for defeating OLD GULPMIRE\"");
    EXPECT_FALSE(Panel().isShowedOfflinePopup);
    Play("tap \"Collect\"\nwait 1\nexpect \"20000 Pts\"");
    EXPECT_FALSE(Panel().isShowedOnlinePopup);
    Play("tap \"Great!\"\nwait 1");
    EXPECT_TRUE(Panel().isShowedOnlinePopup);
    Visit();
    EXPECT_TRUE(Panel().isShowedOnlinePopup);
    EXPECT_EQ(Profile().mineral, daily + promotion);
}

// Moving the clock by 86400 seconds brings the next day without reloading the scene. The reused
// popup must drop yesterday's entries, so its child count equals one day's rewards while the
// profile holds two days' worth.
TEST_F(LeagueHomeTest, AfterMidnightTheSamePopupListsOnlyTheNewRewards) {
    Profile().gameStatisticData().totalTimePlayGame = 1;
    Visit();
    Play("tap \"Collect\"\nwait 1\nclock 86400");
    VisitAnotherPanel();
    const auto& rewards = LeagueStatus::Current().dailyRewards;
    EXPECT_EQ(SceneObject::FindInScene("DailyReward")->FindDescendant("Rewards")->ChildCount(), std::ssize(rewards));
    EXPECT_EQ(Profile().mineral, 2 * rewards[0].quantity);
}

TEST_F(LeagueHomeTest, PlayNeedsEnergyAndChargesItOnce) {
    Profile().currentLeague = LeagueType::Legends;
    Profile().energyData().ConsumeEnergy(Profile().energyData().currentEnergy);
    Visit();
    // The countdown starts just under four minutes, so one unit takes 240 seconds, and the 480
    // seconds below bring back two.
    Play("expect \"0/6\"\nexpect \"03:5\"\ntap \"PLAY\"\nwait 1\nexpect /RefillEnergy\nback\nwait 1");
    Play("clock 480\nwait 0.1\nexpect \"2/6\"");
    // The second call comes before the scene has changed. It must not charge again: 2 units minus
    // 1 leaves 1.
    Panel().OnButtonStartClicked();
    Panel().OnButtonStartClicked();
    Play("wait-scene GamePlay");
    EXPECT_EQ(Profile().energyData().currentEnergy, 1);
    EXPECT_EQ(Profile().gameCountForIntertitial, 1);
    EXPECT_FALSE(GamePlaySetting::IsStoryMode());
}

// The level set here makes an unlock wait in the hangar; the badge goes once the player has seen
// it there.
TEST_F(LeagueHomeTest, TheHangarWearsABadgeWhileAnUnlockWaitsInIt) {
    Profile().userData().level = 2;
    Visit();
    Play(R"(expect /League/Hangar/NoticeBadge
            tap "Hangar"
            wait-for "Pip joins your team!"
            wait 1
            tap "OK"
            wait 1
            back
            wait 2
            expect "PLAY"
            expect-no /League/Hangar/NoticeBadge)");
}

TEST_F(LeagueHomeTest, AnOpeningMissionThatIsDoneOpensTheMissionsOnceAVisit) {
    Profile().missionData().CheckAndGenerateMissions();
    Visit();
    Play("tap /League/Leagues\nwait 1");
    // Completed while the Leagues panel covers the home, so it is the return that finds the
    // mission done. Left unclaimed, it keeps its badge but does not open the panel again until the
    // next Visit.
    Zorv_MissionDetail& mission = *Profile().missionData().missions.at(0);
    mission.currentValue = mission.valueTarget;
    Play("back\nwait 2\nexpect /MissionPanel\nback\nwait 2\nexpect \"(you)\"\nexpect /League/Missions/NoticeBadge");
    Visit();
    Play("expect /MissionPanel\nback\nwait 2\nexpect \"(you)\"");
}

TEST_F(LeagueHomeTest, AScoreFromOfflinePlayReachesTheBoardAtALaterStart) {
    Profile().currentLeague = LeagueType::Knights;
    // A battle is played here, so today's reward is marked as taken to keep its popup from
    // covering the home afterwards.
    Profile().lastReceivedDailyRewardDate = Calendar::Today();
    Play("offline");
    Visit();
    Play("tap \"PLAY\"\nwait-scene GamePlay\nautopilot 300\nwait-for OK 10\nwait 1\ntap OK\nwait-scene Home");
    Play("expect \"No connection\"");
    ASSERT_TRUE(Profile().cachedBestTeam);
    const int score = Profile().cachedBestTeam->score;
    ASSERT_GT(score, 0);

    Start("Home");
    Play("online\nwait 1");
    // The cached row is the score still waiting to be sent; it is emptied once the service has it.
    EXPECT_FALSE(Profile().cachedBestTeam);
    Profile().highScore = 0;  // Only the service can bring it back.
    Visit();
    EXPECT_EQ(Profile().highScore, score);
}

// Walks one week on the clock: Wednesday noon, with 4d 11:59 left, then 345600 seconds to Sunday
// noon, then 43200 to midnight. The score survives until the restart after the week's end, and the
// prize is paid at the claim, not when it is shown.
TEST_F(LeagueHomeTest, AWeeksEndPaysItsPrizeOnceWheneverThePlayerQuits) {
    const auto restart = [&] {
        // Hands the advanced clock to the next run, so that a restart does not turn time back.
        options.now = Calendar::Now();
        Start("Home");
        Play("wait 2");
    };
    const int prize = GameInfo().GetPrizeInfo(GlobalPrize::Gold1)->rewards[0].quantity;
    Profile().currentLeague = LeagueType::Legends;
    Submit(900'000);
    Visit();
    Play("expect \"4d 11:59\"\nclock 345600");
    restart();  // On Sunday the week is still on.
    Play("expect \"0d 11:59\"\nexpect-no \"Last week\"\nclock 43200\nwait 1.1\nexpect \"00:00:00\"");
    EXPECT_EQ(Profile().highScore, 900'000);

    restart();
    Play("expect \"900000 Pts\"");
    EXPECT_EQ(Profile().highScore, 0);
    EXPECT_EQ(Profile().mineral, 0);
    restart();  // Without having claimed.
    // Two taps on the button, a reload from disk and one more start must together pay a single
    // prize and count one placing.
    Play("tap \"Claim\"\ntap \"Claim\"\nback\nwait 1");
    DataManager::SetInstance(nullptr);  // What a crash would leave.
    DataManager::Load();
    restart();
    Play("expect-no \"Last week\"\nexpect \"6d 23:59\"");
    EXPECT_EQ(Profile().mineral, prize);
    EXPECT_EQ(Profile().gameStatisticData().countTimeTop3League, 1);
}

}  // namespace
