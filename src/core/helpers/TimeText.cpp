/*
 * Splits a duration into hours, minutes and seconds and prints them for countdowns.
 */
#include "core/helpers/TimeText.h"

#include <fmt/core.h>

std::string TimeText::Short(std::chrono::seconds time) {
    const std::chrono::hh_mm_ss parts{time};
    // Hours are not wrapped at a day: 30 hours give "30:0:00".
    if (parts.hours().count() == 0) return fmt::format("{}:{:02}", parts.minutes().count(), parts.seconds().count());
    return fmt::format("{}:{}:{:02}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

std::string TimeText::Clock(std::chrono::microseconds time) {
    // The remainder drops whole days, so 30 hours give "06:00:00".
    const std::chrono::hh_mm_ss parts{time % std::chrono::days{1}};
    return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}
