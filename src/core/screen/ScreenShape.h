// The screen that the game is designed for, and what the device says of the one it has. The components of this folder
// adapt a scene to it, once, as they start.
#pragma once

#include "engine/core/Screen.h"

inline constexpr float kDesignAspect = 9.0f / 16;

// The limit is a little under the design's, so that an exact 9:16 screen is never taken for a tall one.
inline bool IsTallScreen() { return Screen::Aspect() < 0.56f; }

struct SafeAreaBinding {
    // In screen pixels. No device that the game runs on reports less than the whole screen.
    static Rect GetSafeArea() { return {0, 0, Screen::Size().x, Screen::Size().y}; }
};

// Where a platform with a status bar would show it.
struct StatusBarManager {
    static void Show(bool /*isShow*/) {}
};
