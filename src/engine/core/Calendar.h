// The date and time of day: the wall time at start plus the engine's real time, so that changing the device's clock
// while the game runs moves nothing.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// A date and time with no zone of its own; local unless the name says otherwise.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

// The value of a stopped timer or an unset date.
inline constexpr DateTime kMinDate{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

class Calendar {
public:
    static DateTime Now();
    static DateTime UtcNow() { return Now() - UtcOffset(); }
    static DateTime Today() { return DateOf(Now()); }
    static std::chrono::seconds UtcOffset();

    // Replaces the device's clock and zone, for the driver and tests.
    static void Set(DateTime now, std::chrono::seconds utcOffset = {});
    static void Advance(double seconds);

    static DateTime DateOf(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }
    static double SecondsBetween(DateTime from, DateTime to) {
        return std::chrono::duration<double>(to - from).count();
    }
    static DateTime AddSeconds(DateTime time, double seconds);

    // "2026-03-04T12:00:00"; a space may stand for the T when parsing.
    static std::optional<DateTime> Parse(std::string_view text);
    static std::string Format(DateTime time);
};
