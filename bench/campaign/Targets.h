// What the balance must achieve. docs/balance.md has the same list in words.
#pragma once

#include <string>

#include "BattleRecord.h"

inline constexpr int kMostBattlesInALeague = 15;

// A line for each target that the battles of one seed miss, in a campaign that was to reach `lastLeague`. Every
// limit on a count or a time is widened by the factor `slack`.
std::vector<std::string> MissedTargets(const BattleLog& log, int lastLeague, float slack);
