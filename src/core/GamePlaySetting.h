// What the play buttons tell the battle scene before they load it.
#pragma once

struct GamePlaySetting {
    enum class GamePlayMode { Endless = 0, StoryMode = 1 };

    static inline GamePlayMode gamePlayMode = GamePlayMode::StoryMode;
    static bool IsStoryMode() { return gamePlayMode == GamePlayMode::StoryMode; }

    // Turns on the home screen's developer buttons.
    static constexpr bool isTestMode = false;
};
