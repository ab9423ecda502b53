/*
 * Ties a profile to the running week and settles the one before. EndOfWeek gives the date that
 * EnterWeek compares with the profile's, and StandingOn gives the standing that PrizeFor matches
 * against the tiers. For last week, ReadResult prepares the answer and Claim applies it to the
 * profile in memory, leaving the saving to its caller.
 */
#include "meta/league/board/WeeklyCycle.h"

#include <algorithm>

#include "core/Constant.h"
#include "core/helpers/TimeText.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "engine/core/Log.h"
#include "meta/league/board/Ranking.h"

namespace {

// Two answers of one week give ends that differ by the request's delay, or by a change of the device's zone.
constexpr std::chrono::days kSameWeekTolerance{3};
constexpr int kTopTen = 10;
constexpr int kTopThree = 3;

void CountPlacing(DataManager& profile, int rank) {
    using Achievement = Zorv_IAchievementInfo::Type;
    // The two tests are independent, so rank 2 counts as both a top ten and a top three placing.
    if (rank <= kTopTen) {
        ++profile.gameStatisticData().totalTimeTop10League;
        profile.achievementData().AddValueToAchivement(Achievement::GetTop10InALeague, 1);
    }
    if (rank <= kTopThree) {
        ++profile.gameStatisticData().countTimeTop3League;
        profile.achievementData().AddValueToAchivement(Achievement::GetTop3InALeague, 1);
    }
}

void GrantPrize(DataManager& profile, GlobalPrize prize) {
    if (prize == GlobalPrize::None) return;
    const GlobalPrizeInfo* tier = GameInfo().GetPrizeInfo(prize);
    if (!tier) return Log::Warning("No tier is configured for the weekly prize {}", static_cast<int>(prize));
    for (const Zorv_RewardDetail& reward : tier->rewards) profile.AddItem(reward.nameOfItemReward, reward.quantity);
}

}  // namespace

DateTime WeeklyCycle::EndOfWeek(DateTime serverNow, DateTime deviceNow) {
    // Shifts the end by the difference between the clocks: if the device reads 12:00 when the
    // service reads 10:00, a week ending on Monday at 00:00 ends at 02:00 on the device.
    return Calendar::Clamp(Constant::GetNextMonday(Calendar::DateOf(serverNow)) + (deviceNow - serverNow));
}

void WeeklyCycle::EnterWeek(DataManager& profile, DateTime weekEnd) {
    // Ends an hour apart are the same week and change nothing; ends seven days apart exceed the
    // tolerance and reset the profile.
    if (std::chrono::abs(weekEnd - profile.weeklyLeaderboardEndDate) <= kSameWeekTolerance) return;
    profile.highScore = 0;
    profile.cachedBestTeam.reset();
    // No real rank is below -1, so the first board of the new week does not count as an
    // improvement.
    profile.lastLeagueRank = -1;
    profile.weeklyLeaderboardEndDate = weekEnd;
}

std::string WeeklyCycle::CountdownText(DateTime::duration left) {
    if (left <= left.zero()) return "00:00:00";
    return fmt::format("{}d {}", std::chrono::floor<std::chrono::days>(left).count(), TimeText::Clock(left));
}

WeeklyCycle::Standing WeeklyCycle::StandingOn(const std::vector<WSLeaderboardItem>& rows) {
    const auto player = std::ranges::find_if(rows, &WSLeaderboardItem::me);
    if (player == rows.end()) return {};
    // Rank 5 of 50 rows gives a ratio of 0.1. The rows must be numbered already.
    return {player->rank, player->score, static_cast<float>(player->rank) / static_cast<float>(rows.size())};
}

GlobalPrize WeeklyCycle::PrizeFor(const Standing& standing, const std::vector<GlobalPrizeInfo>& tiers) {
    // A rank limit of 0 or less is not applied. The first match wins, so the order of the tiers
    // matters: a loose tier placed early hides the stricter ones after it.
    const auto reached = std::ranges::find_if(tiers, [&](const GlobalPrizeInfo& tier) {
        return (tier.percentageRank <= 0 || standing.ratio <= tier.percentageRank) &&
               (tier.absoluteRank <= 0 || standing.rank <= tier.absoluteRank) && standing.score >= tier.minimumScore;
    });
    return reached == tiers.end() ? GlobalPrize::None : reached->prize;
}

std::optional<WSLastWeekResultResponse> WeeklyCycle::ReadResult(WSLastWeekResultResponse answer) {
    if (!answer.top3Offline || !answer.meOffline) return std::nullopt;
    std::optional<WSLeaderboardItem> me = answer.meOffline->ToLeaderboardItem();
    if (!me) return std::nullopt;
    answer.me = std::move(*me);
    answer.top3 = Ranking::ReadRows(*answer.top3Offline);
    // Ranks follow the order in which the rows were sent, as nothing is sorted here.
    Ranking::Number(answer.top3);
    return answer;
}

void WeeklyCycle::Claim(DataManager& profile, const WSLastWeekResultResponse& result) {
    profile.leaderboardRewardVersion = result.version;
    CountPlacing(profile, result.me.rank);
    GrantPrize(profile, result.me.prize);
}
