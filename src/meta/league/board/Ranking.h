// The steps that turn the score service's rows into the ranked board of the league home.
#pragma once

#include <vector>

#include "services/scores/WSResponses.h"

struct Ranking {
    using Rows = std::vector<WSLeaderboardItem>;

    // A row whose line-up cannot be read is skipped.
    static Rows ReadRows(const std::vector<WSOfflineLeaderboardItem>& sent);
    // Highest first. Equal scores keep their order.
    static void SortByScore(Rows& rows);
    // Unless the player is listed, puts `player` below all who have scored as much.
    static void IncludePlayer(Rows& rows, const WSLeaderboardItem& player);
    // Ranks by position, from 1.
    static void Number(Rows& rows);
    // Of the player's first row; the size when there is none.
    static int PlayerIndex(const Rows& rows);
};
