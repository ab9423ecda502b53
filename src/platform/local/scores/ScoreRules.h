// What the local score service must know of the game, as a real one's operator would. Start-up takes it from the
// configuration.
#pragma once

#include <string>
#include <vector>

struct ScoreRules {
    static constexpr int kNoPrize = -1;

    struct PrizeTier {
        int prize = kNoPrize;
        int absoluteRank = 0;      // 0 for any.
        float percentageRank = 0;  // A fraction of the board; 0 for any.
        int minimumScore = 0;
    };

    // A ship or a drone that rivals may fly.
    struct Craft {
        int type = 0;
        int maxLevel = 1;
    };

    int TopLeague() const { return static_cast<int>(bossGates.size()) - 1; }

    std::string salt;
    std::vector<int> bossGates;         // By league: the score at which its boss comes.
    std::vector<PrizeTier> prizeTiers;  // Of the top league, best first.
    std::vector<Craft> ships;           // Weakest first.
    std::vector<Craft> drones;
};
