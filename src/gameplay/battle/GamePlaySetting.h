// What the menus hand to the battle scene. The play buttons set the mode just before they load "GamePlay".
#pragma once

struct GamePlaySetting {
    enum class GamePlayMode { Endless, StoryMode };

    // Unlocks the home screen's developer reset and logout buttons.
    static constexpr bool isTestMode = false;

    static inline GamePlayMode gamePlayMode = GamePlayMode::StoryMode;

    static bool IsStoryMode() { return gamePlayMode == GamePlayMode::StoryMode; }
};
