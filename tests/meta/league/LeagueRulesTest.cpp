/*
 * Checks the league's arithmetic without a running home: the order of the board, the end of the
 * week across time zones, the countdown, prize tiers, claims and list scrolling. Most tests run a
 * table of cases through one function, with values placed right at its limits. The tests that
 * change the profile set or read its fields directly.
 */
#include <gmock/gmock.h>

#include "data/records/Zorv_GameStatisticData.h"
#include "meta/league/board/Ranking.h"
#include "meta/league/board/WeeklyCycle.h"
#include "meta/league/lists/ListScrolling.h"
#include "support/ProfileTest.h"

namespace {

using namespace std::chrono_literals;
using LeagueRulesTest = ProfileTest;

WSLeaderboardItem Row(const char* name, int score, bool me = false) {
    WSLeaderboardItem row;
    row.fullName = name;
    row.score = score;
    row.me = me;
    return row;
}

TEST_F(LeagueRulesTest, ThePlayerGoesBelowEqualScoresWhichKeepTheirOrder) {
    // The sorted rows read "bac", since a and c tie at 300 and keep their order. A player with 400
    // lands behind b, and one with 300 behind both equals.
    const std::pair<int, const char*> cases[] = {{900, "*bac"}, {400, "b*ac"}, {300, "bac*"}, {0, "bac*"}};
    for (const auto& [score, expected] : cases) {
        Ranking::Rows rows{Row("a", 300), Row("b", 500), Row("c", 300)};
        Ranking::SortByScore(rows);
        Ranking::IncludePlayer(rows, Row("*", score, true));
        // The board already has a row marked as the player's, so this second one must change
        // nothing; its name would show up in the string.
        Ranking::IncludePlayer(rows, Row("twice", score, true));
        std::string order;
        for (const WSLeaderboardItem& row : rows) order += row.fullName;
        EXPECT_EQ(order, expected);
    }
}

TEST_F(LeagueRulesTest, TheWeekEndsOnTheServicesNextMondayOnTheDevicesClock) {
    // The device runs seven hours ahead, so the service's Monday midnight is 07:00 there. Midnight
    // itself opens the new week, which is why the last case ends a week later.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-02T00:00:00", "2026-03-09T07:00:00"},  // A Monday.
        {"2026-03-07T10:00:00", "2026-03-09T07:00:00"},
        {"2026-03-08T23:59:59", "2026-03-09T07:00:00"},  // A Sunday, which on the device is Monday already.
        {"2026-03-09T00:00:00", "2026-03-16T07:00:00"},
    };
    for (const auto& [server, end] : cases) {
        EXPECT_EQ(Calendar::Format(WeeklyCycle::EndOfWeek(At(server), At(server) + 7h)), end) << server;
    }
}

// A service at 12:00 UTC on a Saturday, a device at 14:00 two hours east: the week ends at 02:00 on Monday.
TEST_F(LeagueRulesTest, TheServicesClockReadsInEveryFormItMayBeWrittenIn) {
    Calendar::Set(At("2024-01-06T14:00:00"), 2h);
    // All but the last spell the same instant, for example 07:00 at -0500 is 12:00 UTC, and a text
    // without a zone counts as UTC. The last falls a fraction of a second short, which texts in
    // whole seconds do not show.
    for (const char* sent :
         {"2024-01-06T12:00:00", "2024-01-06T12:00:00Z", "2024-01-06T14:00:00+02:00", "2024-01-06T07:00:00-0500",
          "2024-01-06T13:00:00+01", "2024-01-06T12:00:00.000Z", "2024-01-06T11:59:59.9999999"}) {
        const std::optional<DateTime> serverNow = Calendar::ParseUtc(sent);
        ASSERT_TRUE(serverNow) << sent;
        const DateTime end = WeeklyCycle::EndOfWeek(*serverNow, Calendar::Now());
        EXPECT_EQ(Calendar::Format(end), "2024-01-08T02:00:00") << sent;
        EXPECT_EQ(WeeklyCycle::CountdownText(end - Calendar::Now()), "1d 12:00:00") << sent;
    }
    // The digits are a decimal fraction: .25 means 250 ms, not 25.
    EXPECT_EQ(Calendar::ParseUtc("2024-01-06T12:00:00.25Z"), At("2024-01-06T12:00:00") + 250ms);
    for (const char* garbled : {"2024-01-06T12:00:00 Z", "2024-01-06T12:00:00+2", "2024-01-06T12:00:00.", "soon",
                                "2024-01-06T12:00:00+24:00", "2024-01-06T12:00:00Zulu", "2024-01-06"}) {
        EXPECT_FALSE(Calendar::ParseUtc(garbled)) << garbled;
    }
}

TEST_F(LeagueRulesTest, OnlyAnotherWeekClearsTheScore) {
    const DateTime end = At("2026-03-09T00:00:00");
    // The end is worked out anew with each answer and wobbles a little, hence the 300 ms. Shifts
    // up to 72 hours still count as the same week; 168 hours is the next one and clears score,
    // rank and cached row.
    const std::pair<std::chrono::hours, bool> cases[] = {{0h, false}, {-13h, false}, {72h, false}, {168h, true}};
    for (const auto& [shift, isNew] : cases) {
        Profile().weeklyLeaderboardEndDate = end;
        Profile().highScore = 700;
        Profile().lastLeagueRank = 4;
        Profile().cachedBestTeam = std::make_shared<WSLeaderboardItem>();
        WeeklyCycle::EnterWeek(Profile(), end + shift - 300ms);
        EXPECT_EQ(Profile().highScore, isNew ? 0 : 700) << shift.count();
        EXPECT_EQ(Profile().lastLeagueRank, isNew ? -1 : 4);
        EXPECT_EQ(!Profile().cachedBestTeam, isNew);
    }
}

TEST_F(LeagueRulesTest, TheCountdownRestsAtZero) {
    EXPECT_EQ(WeeklyCycle::CountdownText(51h + 4min + 5s), "2d 03:04:05");
    EXPECT_EQ(WeeklyCycle::CountdownText(9s), "0d 00:00:09");
    // From zero downwards the day part is dropped too, unlike the 9 seconds above with their "0d".
    EXPECT_EQ(WeeklyCycle::CountdownText(0s), "00:00:00");
    EXPECT_EQ(WeeklyCycle::CountdownText(-5h), "00:00:00");
}

TEST_F(LeagueRulesTest, AStandingEarnsTheFirstTierItFullyMeets) {
    using enum GlobalPrize;
    // The numbers are the worst rank, the largest share and the lowest score, and a zero rank or
    // share sets no limit. Rank 3 with 999 points misses gold by one point and gets silver; a
    // share of 0.11 misses silver and falls to bronze; a score of 0 earns nothing, even at rank 1.
    const std::vector<GlobalPrizeInfo> tiers{
        {Gold1, 3, 0, 1000, {}, {}}, {Silver1, 0, 0.1f, 500, {}, {}}, {Bronze1, 0, 0, 1, {}, {}}};
    const std::pair<WeeklyCycle::Standing, GlobalPrize> cases[] = {
        {{3, 1000, 0.5f}, Gold1},    {{3, 999, 0.1f}, Silver1}, {{4, 9000, 0.1f}, Silver1},
        {{4, 9000, 0.11f}, Bronze1}, {{1, 0, 0.01f}, None},     {{}, None},
    };
    for (const auto& [standing, prize] : cases) {
        EXPECT_EQ(WeeklyCycle::PrizeFor(standing, tiers), prize) << standing.rank << ' ' << standing.score;
    }
}

TEST_F(LeagueRulesTest, AClaimCountsThePlacingEvenForAPrizeWithNoTier) {
    WSLastWeekResultResponse result;
    result.me.prize = static_cast<GlobalPrize>(77);
    for (const int rank : {3, 4, 10, 11}) {
        // Gives each claim a version of its own, and the last, 11, is the one that stays stored.
        // Rank 3 counts for the top three, ranks 3, 4 and 10 for the top ten, and 11 for neither.
        result.version = result.me.rank = rank;
        WeeklyCycle::Claim(Profile(), result);
    }
    EXPECT_EQ(Profile().gameStatisticData().countTimeTop3League, 1);
    EXPECT_EQ(Profile().gameStatisticData().totalTimeTop10League, 3);
    EXPECT_EQ(Profile().leaderboardRewardVersion, 11);
    EXPECT_EQ(Profile().mineral + Profile().diamond, 0);
}

TEST(ListScrollingTest, AListThatFitsItsViewStaysAtTheTop) {
    // Position 1 is the top and 0 the bottom. Of 21 rows 5 are visible, so 16 can scroll, and
    // centring row 10 takes 10 + 0.5 - 2.5 = 8 of them, or half. The extra parentheses keep the
    // macro from splitting at the comma in the braces.
    EXPECT_FLOAT_EQ((ListScrolling{21, 5}.Centring(10)), 0.5f);
    EXPECT_EQ((ListScrolling{21, 5}.Centring(20)), 0);
    EXPECT_EQ((ListScrolling{21, 5}.NearBottom(19)), 0);
    // With nothing to scroll the range is zero or negative, and dividing by it would be
    // meaningless, so the top is the answer.
    for (const ListScrolling list : {ListScrolling{0, 0}, {5, 5}, {3, 5}}) EXPECT_EQ(list.Centring(2), 1);
}

}  // namespace
