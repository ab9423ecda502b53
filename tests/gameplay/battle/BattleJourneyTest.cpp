// Whole battles, from the intro to the results.
#include "combat/ship/PcPlayerControler.h"
#include "core/GamePlaySetting.h"
#include "data/DataManager.h"
#include "data/TempDataManager.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "data/records/Zorv_ShipData.h"
#include "data/records/Zorv_UserData.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/Time.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Scenes.h"
#include "gameplay/consumables/ConsumableItemManager.h"
#include "gameplay/overlays/BossResultManager.h"
#include "gameplay/overlays/PassUserManager.h"
#include "gameplay/overlays/PauseManager.h"
#include "services/scores/WebserviceHelper.h"
#include "support/Analytics.h"
#include "support/BattleTest.h"

namespace {

using BattleJourney = BattleTest;
using Consumable = Zorv_IConsumableItemInfo::Type;

// Adds up the sizes of all pools. An object waiting for reuse still counts, so the sum grows only
// when a pool had to make a new one.
int PooledObjects() {
    int count = 0;
    for (const Pool* pool : Pools::All()) count += pool->Size();
    return count;
}

TEST_F(BattleJourney, TheScoreRisesAndThePoolsStopGrowing) {
    // A ship of the first level may spend a minute on a late mini-boss and score nothing meanwhile.
    UpgradeShipFully();
    BeginBattle();
    // The boss would end the run.
    const auto flyAMinute = [&] {
        std::int64_t earned = 0;
        // The comma makes the condition false every time, so the flight lasts its full minute.
        // Each check moves the points out of the battle and into earned, which keeps the battle's
        // own score too low for the boss.
        FlyUnharmedUntil([&] { return earned += std::exchange(Battle().collectionInfo.killingScore, 0), false; }, 60);
        return earned;
    };
    EXPECT_GT(flyAMinute(), 1000);
    flyAMinute();
    // Two minutes have filled the pools by now. With 300 objects here, the third minute may add at
    // most 99.
    const int warmedUp = PooledObjects();
    EXPECT_GT(flyAMinute(), 1000);
    // New kinds of enemy still arrive, but a leak of bullets or effects would add hundreds.
    EXPECT_LT(PooledObjects() - warmedUp, warmedUp / 3);
}

TEST_F(BattleJourney, AWinPromotesAndPaysItsGoldOnce) {
    UpgradeShipFully();
    BeginBattle();
    // Taken before the fight, so that a second payment of the same gold would show in the
    // comparison below.
    const int wallet = Profile().mineral;
    ASSERT_TRUE(FlyUnharmedUntil([] { return Battle().HasEnded(); }, 400));
    AwaitResults();

    // A loss that comes after the payment changes nothing, and neither does the back key.
    Ship().hits().SetUpForcedDie();
    Play("back\nwait 3");
    EXPECT_FALSE(PauseManager::isShowing());
    EXPECT_EQ(Battle().currentStatusEndGame, Status::win);
    EXPECT_GT(Battle().collectionInfo.mineral, 0);
    EXPECT_EQ(Profile().mineral, wallet + Battle().collectionInfo.mineral);
    EXPECT_EQ(Profile().currentLeague, League::LeagueType::Apprentices);
    // The high score reads 0 after a promotion, although points were scored; a battle lost without
    // one keeps its total there.
    EXPECT_EQ(Profile().highScore, 0);
    EXPECT_TRUE(Profile().didUpLeague);
    EXPECT_THAT(ReportedEvents(), testing::Contains("vx_league_game_start league_id=0"));
    // The wave index must end in 0 or 5: 35 matches, 37 does not.
    EXPECT_THAT(ReportedEvents(),
                testing::Contains(testing::MatchesRegex("vx_league1_complete wave_index=[0-9]*[05]")));
}

TEST_F(BattleJourney, AnIdlePlayerLosesAndAnUnsentScoreStaysPending) {
    // Makes sending scores fail, so the result has to be kept in cachedBestTeam for later.
    Play("fail scores");
    Profile().currentLeague = League::LeagueType::Knights;
    BeginBattle();
    Battle().collectionInfo.killingScore = 700;
    // Waits second by second, for two minutes at most, so that the test goes on as soon as the
    // idle ship has lost.
    for (int second = 0; second < 120 && !Battle().HasEnded(); ++second) Play("wait 1");
    // A win announced after the loss must not overturn it, which the unchanged league shows.
    Battle().SetUpEndGame(Status::win, 0);
    AwaitResults();

    EXPECT_TRUE(Ship().IsDead());
    EXPECT_TRUE(Shows("BEST"));
    EXPECT_EQ(Profile().currentLeague, League::LeagueType::Knights);
    EXPECT_EQ(Profile().highScore, Battle().collectionInfo.TotalScore());
    ASSERT_TRUE(Profile().cachedBestTeam);
    EXPECT_EQ(Profile().cachedBestTeam->score, Profile().highScore);
    // Counts battles and not seconds: this was the first.
    EXPECT_EQ(Profile().gameStatisticData().totalTimePlayGame, 1);
}

TEST_F(BattleJourney, ATotalBeyondTheIntRangeIsSettledAsTheLargestInt) {
    Play("fail scores");
    BeginBattle();
    // Cut down to 32 bits this would become 705,032,704, a plausible but wrong score. Both the
    // high score and the pending one must stop at 2,147,483,647 instead.
    Battle().collectionInfo.killingScore = 5'000'000'000;
    Ship().hits().SetUpForcedDie();
    AwaitResults();
    EXPECT_EQ(Profile().highScore, INT_MAX);
    ASSERT_TRUE(Profile().cachedBestTeam);
    EXPECT_EQ(Profile().cachedBestTeam->score, INT_MAX);
}

TEST_F(BattleJourney, TheMarkerMovesOnToTheNextRivalWithThatRivalsAvatar) {
    // The rival with the higher score stands first, yet from a score of 0 the marker begins with
    // the nearest one, Nova at 2000. A score of 2500 passes her and leads to Quill, and 4500
    // passes them both.
    TempDataManager::Instance()->listPlayerNeedToPass = {
        {.fullName = "Quill", .avatarUrl = "art://Avatars/Pilot07", .score = 4000},
        {.fullName = "Nova", .avatarUrl = "art://Avatars/Pilot03", .score = 2000},
    };
    BeginBattle();
    // Looks the sprite up on each call, so the same lambda can compare the marker before and after
    // it moves on.
    const auto avatar = [] {
        return PassUserManager::Controller().Object().FindChild("Avatar")->Require<Image>().sprite;
    };
    Play("wait-for Nova 2\nwait 0.5");
    const Sprite first = avatar();

    Battle().collectionInfo.killingScore = 2500;
    Play("wait-for Quill 3\nwait 0.5");
    EXPECT_NE(avatar(), first);
    // A missing avatar would also differ from the first, so the default picture has to be ruled
    // out separately.
    EXPECT_NE(avatar(), Sprite::Load("Avatars/Default"));

    Battle().collectionInfo.killingScore = 4500;
    Play("wait 2");
    EXPECT_FALSE(Shows("Quill"));
}

TEST_F(BattleJourney, APauseHoldsTimeUntilItsCountdownHasRun) {
    BeginBattle();
    // Neither 0 nor 1, so the check of the scale shows that the pause restores what it found and
    // not a fixed value.
    Time::SetScale(0.5f);
    // The three ways into a pause: the button, the back key, and a trip to the background.
    for (const char* pause : {"tap /Canvas/SafeArea/Hud/Pause", "back", "background\nforeground"}) {
        Play(pause);
        const double pausedAt = Time::Now();
        // Neither the key nor the background may open a second pause over the countdown.
        Play("wait 0.5\ntap Resume\nwait 0.5\nback\nbackground\nforeground\nwait 1");
        // One and a half seconds after the tap on Resume the countdown still holds the battle; a
        // second later it must have let go.
        EXPECT_EQ(Time::Now(), pausedAt);
        EXPECT_EQ(Battle().state, State::pause);
        Play("wait 1");
        EXPECT_EQ(Time::Scale(), 0.5f);
        EXPECT_EQ(Battle().state, State::play);
    }
}

TEST_F(BattleJourney, LeavingDuringTheWinsDelayLoses) {
    BeginBattle();
    // The win would settle after 3 seconds. The pause lasts 5, but as battle time stands still the
    // win remains unsettled, and Exit turns it into a loss.
    Battle().SetUpEndGame(Status::win, 3);
    Play("tap /Canvas/SafeArea/Hud/Pause\nwait 5");
    EXPECT_FALSE(Battle().IsSettled());
    Play("tap Exit");
    AwaitResults();
    EXPECT_EQ(Battle().currentStatusEndGame, Status::lose);
    EXPECT_EQ(Profile().currentLeague, League::LeagueType::Beginners);
}

TEST_F(BattleJourney, TheResultsWaitForEachAchievementCompletedInTheBattle) {
    BeginBattle();
    // Thirty passes the marks of both 5 and 25 battles, so two notices are due, one after the
    // other.
    Profile().achievementData().AddValueToAchivement(Zorv_IAchievementInfo::Type::TimePlayGame, 30);
    Ship().hits().SetUpForcedDie();
    // The first notice does not give way by itself even after 8 seconds; the back key brings on
    // the second.
    Play("wait-for \"Fly 5 battles\" 3\nwait 8");
    EXPECT_FALSE(Shows("Fly 25 battles"));
    Play("back\nwait-for \"Fly 25 battles\" 2");
    EXPECT_FALSE(Shows("Results"));
    AwaitResults();
    Play("tap OK\nwait-scene Home");
}

TEST_F(BattleJourney, LeavingBeforeTheFirstDragClearsTheWayForTheResults) {
    // Loaded directly, because BeginBattle would take the test past the wait for the first drag.
    Scenes::Load("GamePlay");
    Play("wait 2.5\nback\nwait 0.5\ntap Exit\nwait-for OK 6");
    EXPECT_FALSE(Shows("Drag to start"));
    EXPECT_TRUE(Pools::Get("Waves").Spawned().empty());
    // A score below 1000 is reported in the band "1k".
    EXPECT_THAT(ReportedEvents(), testing::Contains("vx_league0_game_over score_range=1k wave_index=5"));
}

TEST_F(BattleJourney, TheMarkerGoesBeforeTheResults) {
    TempDataManager::Instance()->listPlayerNeedToPass = {{.fullName = "Nova", .score = 2000}};
    BeginBattle();
    // The wait for OK ends when the results are up, so the last command looks for the marker at
    // just that moment.
    Play("wait-for Nova 2\nback\nwait 0.5\ntap Exit\nwait-for OK 6\nexpect-no Nova");
}

TEST_F(BattleJourney, AFinalDashIsTakenAndEndsInDeath) {
    // With two in stock, the 1 at the end shows that exactly one was spent.
    Stock(Consumable::finalDash) = 2;
    BeginBattle();
    Ship().hits().SetUpDie();
    // The short wait lets the question open, and the autopilot then accepts it.
    Play("wait 0.3\nautopilot 1.5");
    EXPECT_TRUE(Ship().dashes().isUsingFinalDash());
    AwaitResults();
    EXPECT_TRUE(Ship().IsDead());
    EXPECT_EQ(Stock(Consumable::finalDash), 1);
}

TEST_F(BattleJourney, AFinalDashLapsesAndCannotBePausedOver) {
    Stock(Consumable::finalDash) = 2;
    BeginBattle();
    Ship().hits().SetUpDie();
    // While the question is open, neither the back key nor the background may put a pause over it.
    Play("wait 0.5\nback\nbackground\nforeground");
    EXPECT_TRUE(ConsumableItemManager::Instance()->IsAskingForUsingFinalDash());
    EXPECT_FALSE(PauseManager::isShowing());
    // Left unanswered, the question closes by itself. The dash stays in stock and time runs at
    // full speed again.
    Play("wait 3");
    AwaitResults();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Stock(Consumable::finalDash), 2);
}

// Starts each test already in flight, in endless mode and in the top league. The constructor sets
// mode, league and ship before BeginBattle, so that the battle starts with them.
class EndlessJourney : public BattleTest {
protected:
    EndlessJourney() {
        GamePlaySetting::gamePlayMode = GamePlaySetting::GamePlayMode::Endless;
        Profile().currentLeague = League::LeagueType::Legends;
        Profile().shipData().EquipShip(Profile().shipData().GetShipDetail(Zorv_IShipInfo::Type::Ship09));
        UpgradeShipFully();
        BeginBattle();
    }

    // Asks the service for the board and picks out the player's own row. The answer arrives while
    // Play runs, so the wait must stand between the request and the return. Without a row of the
    // player's own the result is 0.
    int ScoreOnTheBoard() {
        int score = 0;
        const auto onBoard = [&](bool, const WSError*, const WSLeaderBoardResponse* board) {
            for (const auto& row : board->boards) {
                if (row.me) score = row.score;
            }
        };
        WebserviceHelper::Instance().LoadLeaderboard(
            Zorv_UserData::deviceId, "", static_cast<int>(Profile().currentLeague), {ProcessOwner(), onBoard});
        Play("wait 2");
        return score;
    }
};

TEST_F(EndlessJourney, GoesPastTwoBossesAndSettlesOnce) {
    const int wallet = Profile().mineral;
    for (int boss = 1; boss <= 2; ++boss) {
        ASSERT_TRUE(FlyUnharmedUntil(BossResultManager::isShowing, 600)) << "boss " << boss;
        EXPECT_GT(Battle().killBossInfo.scoreKillBoss, 0);
        EXPECT_GT(Battle().killBossInfo.timeKillBoss, 0);
        // After a boss the battle shows its result and then has to return to play within 6
        // seconds.
        ASSERT_TRUE(FlyUnharmedUntil([] { return Battle().state == State::play; }, 6));
        EXPECT_FALSE(BossResultManager::isShowing());
    }
    // Beating bosses pays nothing yet; the gold is added once, when the run is left.
    EXPECT_EQ(Profile().mineral, wallet);

    Play("back\nwait 0.5\ntap Exit");
    AwaitResults();
    EXPECT_EQ(Profile().mineral, wallet + Battle().collectionInfo.mineral);
    EXPECT_EQ(Profile().highScore, Battle().collectionInfo.TotalScore());
    EXPECT_EQ(Profile().currentLeague, League::LeagueType::Legends);
    EXPECT_EQ(ScoreOnTheBoard(), Profile().highScore);
    // The score reached the board, so none is kept for sending later.
    EXPECT_FALSE(Profile().cachedBestTeam);
}

TEST_F(EndlessJourney, ABossThatFallsAfterTheShipDoesNotCarryTheBattleOn) {
    Ship().hits().SetUpForcedDie();
    Play("wait 0.5");
    // The win comes half a second after the ship's death and must not replace the loss.
    Battle().SetUpEndGame(Status::win, 3);
    AwaitResults();
    EXPECT_EQ(Battle().currentStatusEndGame, Status::lose);
}

}  // namespace
