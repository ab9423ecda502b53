// The computer-made players of the local boards, named in Data/LocalRivals. They are worked out, not stored: the same
// league and week always give the same ones.
#pragma once

#include <string>
#include <vector>

#include "platform/local/scores/ScoreRules.h"

struct ScoreEntry {
    std::string player;  // Who submitted it; empty for a rival.
    int score = 0;
    std::string team;  // The line-up as JSON.
};

// From very low scores up to the league's boss gate. Only the top league's change with the week.
std::vector<ScoreEntry> RivalsOf(const ScoreRules& rules, int league, int week);
