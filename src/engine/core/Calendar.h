// The date and time of day: the wall time at start plus the engine's real time, so that changing the device's clock
// while the game runs moves nothing.
#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// A date and time with no zone of its own; local unless the name says otherwise.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

// The value of a stopped timer or an unset date.
inline constexpr DateTime kMinDate{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};
// The last moment that four digits of year can write, so the end of every time the game computes.
inline constexpr DateTime kMaxDate{std::chrono::local_days{std::chrono::year{9999} / 12 / 31} + std::chrono::days{1} -
                                   std::chrono::microseconds{1}};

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
    // Both stay within kMinDate and kMaxDate, so that every time they give can be written and read back.
    static DateTime AddSeconds(DateTime time, double seconds);
    static DateTime Clamp(DateTime time) { return std::clamp(time, kMinDate, kMaxDate); }

    // "2026-03-04T12:00:00"; a space may stand for the T when parsing.
    static std::optional<DateTime> Parse(std::string_view text);
    // A service's clock, in UTC: that form, optionally with fractions of a second, then "Z" or an offset such as
    // "+02:00", "-0530" or "+02", which is taken off to give UTC. Without either the time is UTC already.
    static std::optional<DateTime> ParseUtc(std::string_view text);
    static std::string Format(DateTime time);
};
