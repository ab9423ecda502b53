// The rules of the settings panel that need no screen.
#pragma once

#include <chrono>
#include <string>

// Strictly more than this must pass between two cloud backups.
inline constexpr std::chrono::days kBackupInterval{1};

// To the nearest half; a value just between two goes to the whole number.
float SnapSensitivity(float sliderValue);

// "7:05" under an hour, else "5:3:07".
std::string FormatBackupCountdown(std::chrono::seconds timeLeft);
