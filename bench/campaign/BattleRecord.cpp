/*
 * Picks battles out of a log by working on a copy, so the caller's log stays whole and the order
 * is kept.
 */
#include "BattleRecord.h"

#include <algorithm>

BattleLog BattlesOf(const BattleLog& log, Pilot pilot, int league) {
    BattleLog battles = log;
    std::erase_if(battles,
                  [&](const BattleRecord& battle) { return battle.pilot != pilot || battle.league != league; });
    return battles;
}

BattleLog BattlesOfSeed(const BattleLog& log, std::uint64_t seed) {
    BattleLog battles = log;
    std::erase_if(battles, [seed](const BattleRecord& battle) { return battle.seed != seed; });
    return battles;
}

// Lost battles and the tutorial count as well as the wins.
int BattlesToLegends(const BattleLog& log) {
    return std::ranges::count_if(
        log, [](const BattleRecord& battle) { return battle.pilot == Pilot::Spender && battle.league < kLegends; });
}
