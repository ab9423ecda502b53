/*
 * Provides the steps of ranking a board, where adding the player needs sorted rows and numbering
 * must come last, as an insertion shifts the positions.
 */
#include "meta/league/board/Ranking.h"

#include <algorithm>

Ranking::Rows Ranking::ReadRows(const std::vector<WSOfflineLeaderboardItem>& sent) {
    Rows rows;
    for (const WSOfflineLeaderboardItem& entry : sent) {
        if (auto row = entry.ToLeaderboardItem()) rows.push_back(std::move(*row));
    }
    return rows;
}

void Ranking::SortByScore(Rows& rows) { std::ranges::stable_sort(rows, std::greater{}, &WSLeaderboardItem::score); }

void Ranking::IncludePlayer(Rows& rows, const WSLeaderboardItem& player) {
    if (PlayerIndex(rows) < std::ssize(rows)) return;
    // Into scores of 90, 70, 70 and 50, a player with 70 goes to index 3, after the equals.
    rows.insert(std::ranges::upper_bound(rows, player.score, std::greater{}, &WSLeaderboardItem::score), player);
}

void Ranking::Number(Rows& rows) {
    for (int rank = 1; WSLeaderboardItem & row : rows) row.rank = rank++;
}

int Ranking::PlayerIndex(const Rows& rows) {
    return static_cast<int>(std::ranges::find_if(rows, &WSLeaderboardItem::me) - rows.begin());
}
