// The rules of the top league's week, which the score service closes on Monday at 00:00 UTC: when it ends, what a new
// one resets, which prize a standing earns, and what claiming last week's result changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "services/scores/WSResponses.h"

class DataManager;

struct WeeklyCycle {
    // The defaults are those of a player who is not on the board.
    struct Standing {
        int rank = 999999;
        int score = 0;
        float ratio = 999;  // The rank as a fraction of the board.
    };

    // The end of the service's week, on the device's clock.
    static DateTime EndOfWeek(DateTime serverNow, DateTime deviceNow);
    // Clears the week's score and rank if the week with that end is another than the profile's.
    static void EnterWeek(DataManager& profile, DateTime weekEnd);
    // "2d 03:04:05", and "00:00:00" from the end on.
    static std::string CountdownText(DateTime::duration left);

    static Standing StandingOn(const std::vector<WSLeaderboardItem>& rows);
    // That of the first tier whose every condition is met.
    static GlobalPrize PrizeFor(const Standing& standing, const std::vector<GlobalPrizeInfo>& tiers);

    // The answer with `top3` and `me` filled in. Nothing when it holds no result for the player.
    static std::optional<WSLastWeekResultResponse> ReadResult(WSLastWeekResultResponse answer);
    // Stores the version together with the prize and the counters, so that quitting neither loses nor repeats them.
    static void Claim(DataManager& profile, const WSLastWeekResultResponse& result);
};
