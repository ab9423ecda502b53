/*
 * Keeps players' best scores by league in one JSON file, and mixes in the computed rivals whenever
 * a board is asked for. The constructor loads the file, fits the leagues to the rules and closes a
 * week that has ended, which stores the top league's results and empties it. Nothing else moves
 * the week on, so a book kept past Monday stays in its old week.
 */
#include "platform/local/scores/ScoreBook.h"

#include <nlohmann/json.hpp>

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "platform/local/support/LocalFiles.h"

// These macros demand every field on reading: a missing one throws, and Load then treats the file
// as damaged.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ScoreEntry, player, score, team)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BoardRow, entry, rank, prize)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(WeekResult, version, top3, own)

namespace {

constexpr std::size_t kPodium = 3;

// The first day of the calendar was a Monday.
int CurrentWeek() {
    return static_cast<int>(std::chrono::floor<std::chrono::weeks>(Calendar::UtcNow() - kMinDate).count());
}

int PrizeFor(const ScoreRules& rules, const BoardRow& row, std::size_t boardSize) {
    const float ratio = static_cast<float>(row.rank) / static_cast<float>(boardSize);
    // The first tier that fits wins, hence the order from best to worst. Where a tier sets both
    // rank limits, both must hold: rank 3 of 60 is a ratio of 0.05, which passes a percentageRank
    // of 0.1.
    for (const ScoreRules::PrizeTier& tier : rules.prizeTiers) {
        const bool hasRank = (tier.absoluteRank <= 0 || row.rank <= tier.absoluteRank) &&
                             (tier.percentageRank <= 0 || ratio <= tier.percentageRank);
        if (hasRank && row.entry.score >= tier.minimumScore) return tier.prize;
    }
    return ScoreRules::kNoPrize;
}

}  // namespace

// The rules are held by reference and must outlive the book.
ScoreBook::ScoreBook(const ScoreRules& rules) : rules(rules), week(CurrentWeek()) {
    Load();
    // The file may be missing or hold another number of leagues, while Board and Enter index by
    // league without a check.
    leagues.resize(rules.bossGates.size());
    // If the clock was set back, the stored week is the later one and stays open until the clock
    // passes it.
    if (week < CurrentWeek()) CloseWeek();
}

std::vector<BoardRow> ScoreBook::Board(int league) const {
    std::vector<ScoreEntry> entries = RivalsOf(rules, league, week);
    entries.insert(entries.end(), leagues[league].begin(), leagues[league].end());
    // Rivals were put in first and the sort is stable, so a rival stays ahead of a player with the
    // same score. Equal scores still get different ranks.
    std::ranges::stable_sort(entries, std::greater{}, &ScoreEntry::score);

    std::vector<BoardRow> rows;
    for (const ScoreEntry& entry : entries) {
        BoardRow row{entry, static_cast<int>(rows.size()) + 1};
        if (league == rules.TopLeague()) row.prize = PrizeFor(rules, row, entries.size());
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<WeekResult> ScoreBook::LastResultOf(const std::string& player) const {
    const auto found = results.find(player);
    return found == results.end() ? std::nullopt : std::optional(found->second);
}

bool ScoreBook::Enter(int league, const ScoreEntry& entry) {
    std::vector<ScoreEntry>& entries = leagues[league];
    if (const auto best = std::ranges::find(entries, entry.player, &ScoreEntry::player); best != entries.end()) {
        // A score that is no better counts as success without a write.
        if (best->score >= entry.score) return true;
        entries.erase(best);
    }
    // Goes to the end, so that of two players with equal scores the one who got there first ranks
    // higher.
    entries.push_back(entry);
    return Save();
}

void ScoreBook::Load() {
    const nlohmann::json file = LocalFiles::ReadJson(kFile);
    if (file.empty()) return;
    try {
        file.at("week").get_to(week);
        file.at("leagues").get_to(leagues);
        file.at("results").get_to(results);
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("{} is damaged: {}", kFile, error.what());
        // The exception may come after some fields were filled, so all three are reset together.
        week = CurrentWeek();
        leagues.clear();
        results.clear();
    }
}

bool ScoreBook::Save() const {
    return LocalFiles::WriteJson(kFile, {{"week", week}, {"leagues", leagues}, {"results", results}});
}

void ScoreBook::CloseWeek() {
    // Must be taken before the league is cleared and the week moves on, since the top league's
    // rivals depend on the week.
    const std::vector<BoardRow> board = Board(rules.TopLeague());
    const std::vector<BoardRow> top3(board.begin(), board.begin() + std::min(board.size(), kPodium));
    for (const BoardRow& row : board) {
        // Replaces the player's earlier result; those who sat this week out keep theirs.
        if (!row.entry.player.empty()) results[row.entry.player] = {week, top3, row};
    }
    leagues[rules.TopLeague()].clear();
    week = CurrentWeek();
    Save();
}
