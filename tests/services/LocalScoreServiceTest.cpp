// The local score service, through the game's own client.
#include "data/BuildSettings.h"
#include "data/DataManager.h"
#include "data/config/GamePlayModeInfo.h"
#include "data/config/Zorv_GameInfomation.h"
#include "platform/local/scores/LocalScoreService.h"
#include "platform/local/scores/ScoreBook.h"
#include "platform/local/support/LocalFiles.h"
#include "services/scores/PendingScore.h"
#include "services/scores/WebserviceHelper.h"
#include "support/GameTest.h"

namespace {

using namespace ::testing;

// Leagues run from 0 to 9, and 10 is refused. Only this one gives its rivals prizes.
constexpr int kTopLeague = 9;

// The fixture is itself the owner named in the callbacks, which is why it derives from Trackable.
class LocalScoreServiceTest : public GameTest, public Trackable {
protected:
    void SetUp() override { Start("Dev/Empty"); }

    // The service's refusal, or 0.
    int Submit(const std::string& device, const std::string& social, int league, int score) {
        // The -1 tells a call that was never answered from an accepted one, which gives 0. The
        // callback writes to this local, so the answer has to come within the two frames run here.
        int refusal = -1;
        const auto note = [&](bool, const WSError* error, const WSBaseDataResponse*) {
            refusal = error ? error->code : 0;
        };
        WebserviceHelper::Instance().submitScore(device, social, league, Team(score), {this, note});
        RunFrames(2);
        return refusal;
    }

    template <class Result, class Load>
    Result Fetch(Load load, const std::string& device, const std::string& social, int number) {
        // The load method comes as a member pointer, so boards and rewards share this code.
        // ASSERT_TRUE leaves only the callback, so a failed load is recorded and a default Result
        // returned.
        Result answer;
        const auto keep = [&](bool success, const WSError*, const Result* result) {
            ASSERT_TRUE(success);
            answer = *result;
        };
        (WebserviceHelper::Instance().*load)(device, social, number, {this, keep});
        RunFrames(2);
        return answer;
    }

    WSLeaderBoardResponse Board(int league, const std::string& device = "d", const std::string& social = "") {
        return Fetch<WSLeaderBoardResponse>(&WebserviceHelper::LoadLeaderboard, device, social, league);
    }

    WSLastWeekResultResponse Reward(const std::string& device, int version) {
        return Fetch<WSLastWeekResultResponse>(&WebserviceHelper::LoadReward, device, "", version);
    }

    // The accent and the ampersand have to survive the form encoding, the JSON and the score file;
    // the weekly result checks the name at the far end.
    static WSLeaderboardItem Team(int score) {
        WSLeaderboardItem team;
        team.fullName = "Zoë & co";
        team.score = score;
        return team;
    }

    // Collects each row marked as the player's own, so a duplicate entry shows as two scores and
    // an absent player as an empty list.
    static std::vector<int> OwnScores(const WSLeaderBoardResponse& board) {
        std::vector<int> scores;
        for (const auto& row : board.boards) {
            if (row.me) scores.push_back(row.score);
        }
        return scores;
    }
};

TEST_F(LocalScoreServiceTest, RivalsAreStableAndReachFromLowScoresToTheBossGate) {
    for (int league = 0; league <= kTopLeague; ++league) {
        SCOPED_TRACE(league);
        const auto gate = GameInfo().leagueInfo.list[league].mapInfoDefault->requiredScoreToMeetBoss;
        const auto rows = Board(league).boards;
        Play("clock 3600");
        const auto later = Board(league).boards;
        ASSERT_GE(rows.size(), 24);
        // With a gate of 1000, the best rival has more than 900 and at most 1000 points, and the
        // last one fewer than 20.
        EXPECT_THAT(rows.front().score, AllOf(Le(gate), Gt(gate * 0.9)));
        EXPECT_LT(rows.back().score, gate / 50);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].team, later.at(i).team);
            const WSLeaderboardItem rival = rows[i].ToLeaderboardItem().value();
            EXPECT_FALSE(rival.me);
            EXPECT_EQ(rival.prize != GlobalPrize::None, league == kTopLeague);
            EXPECT_THAT(rival.bulletLevel, AllOf(Ge(1), Le(GameInfo().GetShipInfo(rival.shipType)->maxBulletLevel)));
            // A drone's type and level must agree: a known type has a level above 0, and no drone
            // means level 0.
            EXPECT_EQ(GameInfo().GetPetInfo(rival.leftDroneType) != nullptr, rival.leftDroneLevel > 0);
            // No frame runs between asking and looking, so a rival's picture has to be available
            // at once, without a download.
            WebserviceHelper::Instance().GetImage(rival.avatarUrl, {});
            EXPECT_TRUE(WebserviceHelper::Instance().imageLoader.GetImageFromStore(rival.avatarUrl));
        }
    }
}

TEST_F(LocalScoreServiceTest, KeepsEachPlayersBestAndRefusesWhatIsWrong) {
    // The lower 700 is accepted too, but the board keeps 900.
    for (const int score : {500, 900, 700}) EXPECT_EQ(Submit("d", "", 2, score), 0);
    // With a social id the same device counts as another player, so this 300 neither replaces the
    // 900 nor is hidden by it.
    Submit("d", "mira", 2, 300);
    EXPECT_EQ(Submit("d", "", 10, 5), LocalScoreService::kBadLeague);
    EXPECT_EQ(Submit("", "", 2, 5), LocalScoreService::kNoPlayer);
    EXPECT_EQ(Submit("d", "", 2, -5), LocalScoreService::kBadScore);
    // Client and service now disagree about the salt, so the checksum fails and 9999 must not
    // appear on the board.
    BuildSettings::Get().scoreSalt = "cheating";
    EXPECT_EQ(Submit("d", "", 2, 9999), LocalScoreService::kBadChecksum);

    // The restart makes the boards below come from the saved file.
    Start("Dev/Empty");
    EXPECT_THAT(OwnScores(Board(2)), ElementsAre(900));
    EXPECT_THAT(OwnScores(Board(2, "another device", "mira")), ElementsAre(300));
    // Here "mira" is a device id. It finds nothing, since device ids and social ids are kept
    // apart.
    EXPECT_THAT(OwnScores(Board(2, "mira")), IsEmpty());
    EXPECT_THAT(OwnScores(Board(3)), IsEmpty());

    // The first text is cut off in the middle, the second is valid JSON of the wrong shape. Either
    // way the book starts empty: had the 900 been kept, it would have beaten the 40.
    for (const char* damage : {"{\"week\":", R"({"week":1,"leagues":[[7]],"results":{}})"}) {
        LocalFiles::WriteText(ScoreBook::kFile, damage);
        EXPECT_EQ(Submit("d", "", 2, 40), 0);
        EXPECT_THAT(OwnScores(Board(2)), ElementsAre(40));
    }
}

TEST_F(LocalScoreServiceTest, TheTopLeaguesWeekClosesOnMondayInUtcAndIsReportedOnce) {
    Submit("d", "", kTopLeague, 1'000'000);
    Submit("d", "", 4, 77);
    // At two hours ahead of UTC, 01:59 on Monday is still 23:59 on Sunday in UTC, so the week is
    // open. The 61 seconds below carry it past midnight.
    Calendar::Set(Calendar::Parse("2026-03-09T01:59:00").value(), std::chrono::hours(2));
    EXPECT_FALSE(Reward("d", 0).top3Offline);
    EXPECT_EQ(Board(kTopLeague).serverTime, "2026-03-08T23:59:00");

    Play("clock 61");
    const WSLastWeekResultResponse result = Reward("d", 0);
    ASSERT_EQ(result.top3Offline.value().size(), 3);
    EXPECT_TRUE(result.top3Offline->front().me);
    const WSLeaderboardItem own = result.meOffline.value().ToLeaderboardItem().value();
    EXPECT_EQ(std::tie(own.rank, own.prize, own.fullName), std::tuple(1, GlobalPrize::Gold1, "Zoë & co"));
    EXPECT_THAT(OwnScores(Board(kTopLeague)), IsEmpty());
    // Only the top league is emptied; the score in league 4 stays.
    EXPECT_THAT(OwnScores(Board(4)), ElementsAre(77));

    EXPECT_FALSE(Reward("somebody else", 0).top3Offline);
    // About fifteen days, so two more weeks close without a score. Passing the version of the
    // result already seen keeps that one from being reported again.
    Play("clock 1300000");
    EXPECT_FALSE(Reward("d", result.version).top3Offline) << "weeks without play bring no result";
    Submit("d", "", kTopLeague, 1);
    // Just over eight days, enough to close the week of the new score. A single point still earns
    // the lowest medal.
    Play("clock 700000");
    EXPECT_EQ(Reward("d", result.version).meOffline.value().prize, GlobalPrize::Bronze3);
}

TEST_F(LocalScoreServiceTest, AScoreStaysPendingUntilItIsAccepted) {
    Profile().cachedBestTeam = std::make_shared<WSLeaderboardItem>(Team(120));
    for (const char* fault :
         {"offline", "online\nfail scores", "fail scores offline", "fail scores garbage", "fail scores new-version"}) {
        // The faults build on each other: the second entry goes online again, so that from there
        // on the service fails and not the connection.
        Play(fault);
        SubmitPendingScore();
        RunFrames(2);
        EXPECT_TRUE(Profile().cachedBestTeam) << fault;
    }
    Play("mend scores");
    SubmitPendingScore();
    // A new best team replaces the one whose answer is still on its way. Accepting 120 must not
    // clear the pending 130, which needs a submission of its own.
    Profile().cachedBestTeam = std::make_shared<WSLeaderboardItem>(Team(130));
    RunFrames(2);
    ASSERT_TRUE(Profile().cachedBestTeam) << "the answer was about the earlier line-up";
    SubmitPendingScore();
    RunFrames(2);
    EXPECT_FALSE(Profile().cachedBestTeam);
}

}  // namespace
