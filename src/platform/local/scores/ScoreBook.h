// The local score service's records, in "scores.json": each player's best score in each league, and the result of the
// last week in which each played in the top league. That league's week closes on Monday at 00:00 UTC.
#pragma once

#include <map>
#include <optional>

#include "platform/local/scores/Rivals.h"

struct BoardRow {
    ScoreEntry entry;
    int rank = 0;
    int prize = ScoreRules::kNoPrize;
};

struct WeekResult {
    int version = 0;  // Grows with the weeks.
    std::vector<BoardRow> top3;
    BoardRow own;
};

class ScoreBook {
public:
    static constexpr const char* kFile = "scores.json";

    // Reads the file, and closes the week if it has ended. A damaged file counts as an empty one.
    explicit ScoreBook(const ScoreRules& rules);

    // Players and rivals, best first.
    std::vector<BoardRow> Board(int league) const;
    std::optional<WeekResult> LastResultOf(const std::string& player) const;
    // Keeps it if it is that player's best. False when it could not be written.
    bool Enter(int league, const ScoreEntry& entry);

private:
    void Load();
    bool Save() const;
    void CloseWeek();

    const ScoreRules& rules;
    int week = 0;
    std::vector<std::vector<ScoreEntry>> leagues;
    std::map<std::string, WeekResult> results;
};
