// The rules of the settings panel that need no screen.
#pragma once

#include <chrono>

// Strictly more than this must pass between two cloud backups.
inline constexpr std::chrono::days kBackupInterval{1};

// To the nearest half; a value just between two goes to the whole number.
float SnapSensitivity(float sliderValue);
