/*
 * Judges a campaign's battle log against fixed ranges and returns a line of text for each miss.
 * MissedTargets takes the Spender's leagues one after another, then the endless runs, then the
 * length of the whole campaign, and last looks through the log for wins that a Sleeper or a Miser
 * should not have. The checks append to one shared list, so the lines come out in that order.
 */
#include "Targets.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

struct Limits {
    float least;
    float most;

    // Slack stretches both ends: with 1.5, the range 30 to 90 admits 20 to 135.
    bool Allow(float value, float slack) const { return value >= least / slack && value <= most * slack; }
};

constexpr Limits kBattlesToLegends{30, 90};
constexpr Limits kBattlesInALeague{1, kMostBattlesInALeague};
constexpr Limits kSecondsOfAWin{60, 240};
constexpr Limits kSecondsOfAnEndlessRun{180, 600};
// Leagues are counted from 0.
constexpr int kMisersLastLeague = 3;
constexpr int kLeagueWithDrones = 2;

using Misses = std::vector<std::string>;

// The league's last battle must be a win. Without one there is no winning time to judge, so the
// later checks are skipped.
void CheckLeague(const BattleLog& log, int league, float slack, Misses& misses) {
    const BattleLog battles = BattlesOf(log, Pilot::Spender, league);
    if (battles.empty() || !battles.back().won)
        return misses.push_back(fmt::format("league {} is not won", league + 1));
    const BattleRecord& win = battles.back();
    if (!kBattlesInALeague.Allow(static_cast<float>(battles.size()), slack)) {
        misses.push_back(fmt::format("league {} takes {} battles", league + 1, battles.size()));
    }
    if (!win.isTutorial && !kSecondsOfAWin.Allow(win.seconds, slack)) {
        misses.push_back(fmt::format("league {} is won in {:.0f} s", league + 1, win.seconds));
    }
    // front() is the league's first battle, so drones must be there from its start.
    if (league == kLeagueWithDrones && !battles.front().hasDrones) misses.push_back("drones unlock too late");
    if (league == kLegends - 1 && !win.hasEveryFunction) misses.push_back("a function unlocks too late");
}

// Any run may end early by a slip, so the middle one stands for the short side.
void CheckEndless(const BattleLog& log, float slack, Misses& misses) {
    BattleLog runs = BattlesOf(log, Pilot::Spender, kLegends);
    if (runs.empty()) return;
    std::ranges::sort(runs, {}, &BattleRecord::seconds);
    // Of five sorted runs these are the third and the fifth.
    for (const float seconds : {runs[runs.size() / 2].seconds, runs.back().seconds}) {
        if (!kSecondsOfAnEndlessRun.Allow(seconds, slack))
            misses.push_back(fmt::format("an endless run of {:.0f} s", seconds));
    }
}

}  // namespace

std::vector<std::string> MissedTargets(const BattleLog& log, int lastLeague, float slack) {
    Misses misses;
    for (int league = 0; league < lastLeague; ++league) CheckLeague(log, league, slack, misses);
    CheckEndless(log, slack, misses);

    const int battles = BattlesToLegends(log);
    // A campaign that was to stop at an earlier league is not held to this total.
    if (lastLeague == kLegends && !kBattlesToLegends.Allow(static_cast<float>(battles), slack)) {
        misses.push_back(fmt::format("the campaign takes {} battles", battles));
    }
    for (const BattleRecord& battle : log) {
        if (!battle.won) continue;
        if (battle.pilot == Pilot::Sleeper) {
            misses.push_back(fmt::format("league {} is won without moving", battle.league + 1));
        } else if (battle.pilot == Pilot::Miser && battle.league >= kMisersLastLeague) {
            misses.push_back(fmt::format("league {} is won without upgrades", battle.league + 1));
        }
    }
    return misses;
}
