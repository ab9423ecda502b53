#include "meta/settings/SettingsRules.h"

#include <fmt/format.h>

#include "data/Arithmetic.h"

float SnapSensitivity(float sliderValue) { return static_cast<float>(RoundHalfToEven(2 * sliderValue)) / 2; }

std::string FormatBackupCountdown(std::chrono::seconds timeLeft) {
    const std::chrono::hh_mm_ss parts{timeLeft};
    if (parts.hours().count() == 0) return fmt::format("{}:{:02}", parts.minutes().count(), parts.seconds().count());
    return fmt::format("{}:{}:{:02}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}
