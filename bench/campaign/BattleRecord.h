// What the campaign notes about one battle. It is plain data, so that a child process can hand it over in a file.
#pragma once

#include <cstdint>
#include <vector>

// The top league, counted from 0. Its battles are endless.
inline constexpr int kLegends = 9;

// Who was flying.
enum class Pilot {
    Spender,  // Steers, and spends what it earns.
    Miser,    // Steers and takes what is free, but keeps the first ship as it is.
    Sleeper,  // Has the spender's winning team, and does not move.
};

struct BattleRecord {
    std::uint64_t seed = 0;
    Pilot pilot = Pilot::Spender;
    int league = 0;
    bool isTutorial = false;

    // At the start.
    int ship = 0;
    int bulletLevel = 0;
    int attackSpeedLevel = 0;
    float firepower = 0;  // The ship's damage a second.
    int droneLevel = 0;   // Of the left drone; 0 for none.
    int playerLevel = 0;
    bool hasDrones = false;
    bool hasEveryFunction = false;
    int purchases = 0;      // Since the battle before.
    float secondsIdle = 0;  // Spent waiting for energy.

    // At the results.
    bool won = false;
    float seconds = 0;
    float bossSeconds = 0;  // From the last boss's warning; 0 if none came.
    int wave = 0;
    int kills = 0;
    int gold = 0;
    std::int64_t score = 0;
};

using BattleLog = std::vector<BattleRecord>;

BattleLog BattlesOf(const BattleLog& log, Pilot pilot, int league);
BattleLog BattlesOfSeed(const BattleLog& log, std::uint64_t seed);
// The spender's, below the top league.
int BattlesToLegends(const BattleLog& log);
