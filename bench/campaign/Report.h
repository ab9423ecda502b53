// Prints the campaign's tables, in Markdown, as docs/balance.md has them. Leagues are counted from 1 there.
#pragma once

#include "BattleRecord.h"

void PrintEveryBattle(const BattleLog& log);
// Means over the seeds; the team is the one that won the league.
void PrintLeagues(const BattleLog& log);
void PrintSeeds(const BattleLog& log, const std::vector<std::uint64_t>& seeds);
