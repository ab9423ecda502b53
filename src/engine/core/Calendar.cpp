/*
 * Keeps the wall time as an origin, the moment at which the engine's real time was zero, and finds
 * the present by adding the real time since. The device's clock and zone are read once, on first
 * use; after that only Set and Advance move the origin, so a change of zone during the run is not
 * followed. Parsing and formatting work on the values alone and do not touch the origin.
 */
#include "engine/core/Calendar.h"

#include <fmt/core.h>

#include <cmath>
#include <ctime>

#include "engine/core/ParseNumber.h"
#include "engine/core/Time.h"

using namespace std::chrono;

namespace {

// Rounds to the nearest microsecond. The amount must fit the duration, so AddSeconds limits it
// before calling.
microseconds Seconds(double amount) { return round<microseconds>(duration<double>(amount)); }

// Not clamped, or a clock set near an end of the calendar would run from the wrong moment.
struct Origin {
    DateTime atRealZero;
    seconds utcOffset;
};

Origin ReadDeviceClock() {
    const auto now = floor<microseconds>(system_clock::now());
    const std::time_t stamp = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    // The offset in force at this moment, summer time included, and positive east of Greenwich.
    const seconds offset{local.tm_gmtoff};
    // Takes off the real time already run: at 12:00:10 with 10 seconds run, the origin is
    // 12:00:00.
    return {DateTime{now.time_since_epoch() + offset} - Seconds(Time::Real()), offset};
}

Origin& CurrentOrigin() {
    static Origin origin = ReadDeviceClock();
    return origin;
}

// The number at that place, or -1.
int Digits(std::string_view text, std::size_t start, std::size_t count) {
    // The -1 lies outside the ranges that the parsers check, so they need no separate test for
    // unreadable digits.
    return ParseNumber<int>(text.substr(start, count)).value_or(-1);
}

}  // namespace

DateTime Calendar::Now() { return AddSeconds(CurrentOrigin().atRealZero, Time::Real()); }

seconds Calendar::UtcOffset() { return CurrentOrigin().utcOffset; }

// The real time so far is taken off because Now adds it again; the next reading therefore
// continues from the given time.
void Calendar::Set(DateTime now, seconds utcOffset) { CurrentOrigin() = {now - Seconds(Time::Real()), utcOffset}; }

void Calendar::Advance(double amount) { CurrentOrigin().atRealZero += Seconds(amount); }

DateTime Calendar::AddSeconds(DateTime time, double amount) {
    // Seconds as a double may be beyond any duration: more than the calendar's span is as good as the span.
    constexpr double kSpan = duration<double>(kMaxDate - kMinDate).count();
    // The comparison is negated so that NaN, which compares false with everything, also comes in
    // here and counts as 0. Infinities become the whole span with their sign.
    if (!(std::abs(amount) <= kSpan)) amount = std::isnan(amount) ? 0 : std::copysign(kSpan, amount);
    // For a time inside the calendar even the full span stays far within 64 bits of microseconds,
    // so the sum can be clamped after adding.
    return Clamp(time + Seconds(amount));
}

std::optional<DateTime> Calendar::Parse(std::string_view text) {
    // The length is tested first, which keeps the indexing that follows in range.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const year_month_day date{year{Digits(text, 0, 4)}, month(Digits(text, 5, 2)), day(Digits(text, 8, 2))};
    const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    // Refuses days that the month lacks, such as 30 February. The lower bound on the year also
    // catches the -1 of unreadable digits.
    if (!date.ok() || date.year() < year{1}) return std::nullopt;
    // A leap second, written as 60, is refused too.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return local_days{date} + hours{hour} + minutes{minute} + seconds{second};
}

std::optional<DateTime> Calendar::ParseUtc(std::string_view text) {
    std::optional<DateTime> time = Parse(text.substr(0, 19));
    if (!time || text.size() < 19) return std::nullopt;
    text.remove_prefix(19);

    if (text.starts_with('.') || text.starts_with(',')) {
        // The place of the first character that is no digit, or the end, less one for the mark:
        // ".25Z" gives 3 - 1 = 2.
        const std::size_t digits = std::min(text.find_first_not_of("0123456789", 1), text.size()) - 1;
        if (digits == 0) return std::nullopt;
        // Beyond microseconds the digits only round; what matters is the second.
        const std::string_view kept = text.substr(1, std::min<std::size_t>(digits, 6));
        int fraction = Digits(kept, 0, kept.size());
        // Scales the digits to microseconds: "25" is multiplied by ten four times and becomes
        // 250000.
        for (std::size_t place = kept.size(); place < 6; ++place) fraction *= 10;
        *time += microseconds{fraction};
        text.remove_prefix(digits + 1);
    }
    if (text == "Z" || text.empty()) return time;

    const bool ahead = text[0] == '+';
    if (!ahead && text[0] != '-') return std::nullopt;
    const std::string_view zone = text.substr(1);
    // With a colon the minutes start at place 3 of the zone, without one at place 2; a zone of two
    // digits has none.
    const bool colon = zone.size() == 5 && zone[2] == ':';
    if (zone.size() != 2 && zone.size() != 4 && !colon) return std::nullopt;
    const int hour = Digits(zone, 0, 2), minute = zone.size() == 2 ? 0 : Digits(zone, colon ? 3 : 2, 2);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
    const minutes offset{hour * 60 + minute};
    // A zone ahead of UTC shows a later time, so its offset is subtracted: 12:00 at +02:00 is
    // 10:00 UTC.
    return ahead ? *time - offset : *time + offset;
}

std::string Calendar::Format(DateTime time) {
    // Rounds towards the past, so that dates before 1970 also get their own day and a clock that
    // counts up from midnight.
    const auto midnight = floor<days>(time);
    const year_month_day date{midnight};
    // Fractions of a second are cut off, so parsing the result gives the time at its whole second.
    const hh_mm_ss clock{floor<seconds>(time - midnight)};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}
