// The game's identity, and the page switch by which the lose screen restarts a battle.
#pragma once

struct GameMain {
    enum class PageID { GamePlay = 0 };

    static constexpr const char* tenGame = "Tessarine";
    static constexpr const char* maGame = "VX_01";

    // Loads the page's scene directly, with no loading screen.
    static void ChangePage(PageID id);
};
