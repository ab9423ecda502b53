/*
 * Turns the log into three tables. For two of them it filters copies of the log and hands a field
 * to Sum, Mean or Spread, which use std::invoke and so take a member pointer as well as a lambda.
 * The cells of a row are matched to PrintHeading's titles by position alone, so a column has to be
 * added in both places. The rows for the seeds also rely on the battles being in the order they
 * were fought.
 */
#include "Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace {

template <class Field>
double Sum(const BattleLog& battles, Field field) {
    double sum = 0;
    for (const BattleRecord& battle : battles) sum += static_cast<double>(std::invoke(field, battle));
    return sum;
}

template <class Field>
double Mean(const BattleLog& battles, Field field) {
    // No battles give 0 here, while Spread shows a dash for them.
    return battles.empty() ? 0 : Sum(battles, field) / static_cast<double>(battles.size());
}

// "least-most", or one number when they are alike.
template <class Field>
std::string Spread(const BattleLog& battles, Field field) {
    if (battles.empty()) return "-";
    const auto [least, most] = std::ranges::minmax(battles, {}, field);
    const double low = std::invoke(field, least), high = std::invoke(field, most);
    // Lengths of 40, 55 and 48 seconds give "40-55".
    return low == high ? fmt::format("{:.0f}", low) : fmt::format("{:.0f}-{:.0f}", low, high);
}

BattleLog Those(BattleLog battles, bool won) {
    std::erase_if(battles, [won](const BattleRecord& battle) { return battle.won != won; });
    return battles;
}

void PrintHeading(const std::vector<std::string_view>& titles) {
    fmt::print("\n| {} |\n|", fmt::join(titles, " | "));
    // Three titles give |---|---|---|, the first bar having been printed with the line above.
    for (std::size_t column = 0; column < titles.size(); ++column) fmt::print("---|");
    fmt::print("\n");
}

void PrintLeague(const BattleLog& log, int league) {
    using Record = BattleRecord;
    const BattleLog battles = BattlesOf(log, Pilot::Spender, league), asleep = BattlesOf(log, Pilot::Sleeper, league);
    // A league that the spender never fought in gets no row.
    if (battles.empty()) return;
    const BattleLog wins = Those(battles, true);
    // Without a win, as in the endless top league, the team columns fall back on all battles.
    const BattleLog& team = wins.empty() ? battles : wins;
    // A seed wins a league at most once, so over the wins each seed counts once: seeds that took 2
    // and 4 battles give a mean of 3.0 and a spread of 2-4.
    const auto battlesOfItsSeed = [&](const Record& battle) { return BattlesOfSeed(battles, battle.seed).size(); };
    fmt::print("| {} | {:.1f} ({}) | {} | {} | {} | {:.0f} | {:.0f} | {:.1f} ", league + 1,
               Mean(team, battlesOfItsSeed), Spread(team, battlesOfItsSeed),
               Spread(Those(battles, false), &Record::seconds), Spread(wins, &Record::seconds),
               Spread(wins, &Record::bossSeconds), Mean(battles, &Record::kills), Mean(battles, &Record::gold),
               Mean(battles, &Record::purchases));
    // This finishes the row begun above, which has no line end yet.
    fmt::print("| {} | {:.0f} | {:.0f} | {:.0f} | {:.0f} | {} | {} of {} |\n",
               Spread(team, [](const Record& battle) { return battle.ship + 1; }), Mean(team, &Record::bulletLevel),
               Mean(team, &Record::attackSpeedLevel), Mean(team, &Record::firepower), Mean(team, &Record::droneLevel),
               Spread(team, &Record::playerLevel), Those(asleep, true).size(), asleep.size());
}

// Of the spender's first battle with that.
std::string LeagueWhen(const BattleLog& log, bool BattleRecord::*isThere) {
    // The first match is the earliest battle only because the log keeps them in order.
    const auto first = std::ranges::find_if(
        log, [isThere](const BattleRecord& battle) { return battle.pilot == Pilot::Spender && battle.*isThere; });
    return first == log.end() ? "-" : std::to_string(first->league + 1);
}

void PrintSeed(const BattleLog& log, std::uint64_t seed) {
    BattleLog climb;
    std::vector<long> endless;
    int misersLeague = 0;
    for (const BattleRecord& battle : log) {
        // Overwritten by each of the miser's battles, so the last one's league remains, counted
        // from 1; it stays 0 if the miser did not play.
        if (battle.pilot == Pilot::Miser) misersLeague = battle.league + 1;
        if (battle.pilot != Pilot::Spender) continue;
        // The endless runs are left out of the totals of the climb.
        if (battle.league < kLegends) {
            climb.push_back(battle);
        } else {
            endless.push_back(std::lround(battle.seconds));
        }
    }
    fmt::print("| {} | {} | {:.0f} | {:.0f} | {} | {} | {} | {} |\n", seed, climb.size(),
               Sum(climb, &BattleRecord::seconds) / 60, Sum(climb, &BattleRecord::secondsIdle) / 60,
               LeagueWhen(log, &BattleRecord::hasDrones), LeagueWhen(log, &BattleRecord::hasEveryFunction),
               fmt::join(endless, ", "), misersLeague);
}

}  // namespace

void PrintEveryBattle(const BattleLog& log) {
    // In the order of Pilot, whose value is the index; a new pilot needs a name here.
    constexpr std::string_view kPilots[] = {"spender", "miser", "sleeper"};
    PrintHeading({"seed", "pilot", "league", "result", "s", "boss s", "wave", "score", "kills", "gold", "bought",
                  "ship", "bullet", "speed", "damage/s", "drone", "player"});
    for (const BattleRecord& battle : log) {
        fmt::print(
            "| {} | {} | {} | {} | {:.0f} | {:.0f} | {} | {} | {} | {} | {} | {} | {} | {} | {:.0f} | {} | {} |\n",
            battle.seed, kPilots[static_cast<int>(battle.pilot)], battle.league + 1, battle.won ? "won" : "lost",
            battle.seconds, battle.bossSeconds, battle.wave, battle.score, battle.kills, battle.gold, battle.purchases,
            battle.ship + 1, battle.bulletLevel, battle.attackSpeedLevel, battle.firepower, battle.droneLevel,
            battle.playerLevel);
    }
}

void PrintLeagues(const BattleLog& log) {
    PrintHeading({"league", "battles", "a loss, s", "a win, s", "its boss, s", "kills", "gold", "things bought", "ship",
                  "bullet level", "speed level", "damage/s", "drone level", "player level", "wins without moving"});
    // The top league is included, so the numbers can go from 1 to 10.
    for (int league = 0; league <= kLegends; ++league) PrintLeague(log, league);
}

void PrintSeeds(const BattleLog& log, const std::vector<std::uint64_t>& seeds) {
    PrintHeading({"seed", "battles to Legends", "minutes in battle", "minutes out of energy", "drones from league",
                  "every function from league", "endless runs, s", "never upgraded: last league"});
    for (const std::uint64_t seed : seeds) PrintSeed(BattlesOfSeed(log, seed), seed);
}
