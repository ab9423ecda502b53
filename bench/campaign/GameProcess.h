// A game of its own, on a fresh data folder and in a child process: the game's state is process-wide, and this way the
// seeds are played side by side.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>

#include "BattleRecord.h"

class GameProcess {
public:
    // `play` is called in the child, with the game started.
    GameProcess(std::uint64_t seed, const std::function<BattleLog()>& play);
    GameProcess(const GameProcess&) = delete;
    ~GameProcess();

    // Waits for the child. Throws if it failed.
    BattleLog Finish();

private:
    std::filesystem::path folder;
    pid_t child = 0;
};
