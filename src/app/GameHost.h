// The game from start-up to shut-down: the one way in for the window, the driver and the tests. Making it opens the
// first scene; destroying it quits as a player would.
#pragma once

#include <optional>

#include "app/Folders.h"
#include "app/LaunchOptions.h"
#include "engine/window/WindowLoop.h"

class GameHost {
public:
    // Throws one clear line when the game cannot start.
    explicit GameHost(const LaunchOptions& options);
    ~GameHost();

    // Until the player quits. Only for a windowed game.
    void Play();
    // None without a window.
    WindowLoop* Loop() { return windowLoop ? &*windowLoop : nullptr; }

private:
    void Start(const LaunchOptions& options);

    std::optional<DataFolderLock> dataFolderLock;
    std::optional<WindowLoop> windowLoop;
};
