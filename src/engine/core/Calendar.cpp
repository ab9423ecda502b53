#include "engine/core/Calendar.h"

#include <fmt/core.h>

#include <ctime>

#include "engine/core/ParseNumber.h"
#include "engine/core/Time.h"

using namespace std::chrono;

namespace {

struct Origin {
    DateTime atRealZero;
    seconds utcOffset;
};

Origin ReadDeviceClock() {
    const auto now = floor<microseconds>(system_clock::now());
    const std::time_t stamp = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    const seconds offset{local.tm_gmtoff};
    return {Calendar::AddSeconds(DateTime{now.time_since_epoch() + offset}, -Time::Real()), offset};
}

Origin& CurrentOrigin() {
    static Origin origin = ReadDeviceClock();
    return origin;
}

// The number at that place, or -1.
int Digits(std::string_view text, std::size_t start, std::size_t count) {
    return ParseNumber<int>(text.substr(start, count)).value_or(-1);
}

}  // namespace

DateTime Calendar::Now() { return AddSeconds(CurrentOrigin().atRealZero, Time::Real()); }

seconds Calendar::UtcOffset() { return CurrentOrigin().utcOffset; }

void Calendar::Set(DateTime now, seconds utcOffset) { CurrentOrigin() = {AddSeconds(now, -Time::Real()), utcOffset}; }

void Calendar::Advance(double amount) { CurrentOrigin().atRealZero = AddSeconds(CurrentOrigin().atRealZero, amount); }

DateTime Calendar::AddSeconds(DateTime time, double amount) {
    return time + round<microseconds>(duration<double>(amount));
}

std::optional<DateTime> Calendar::Parse(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const year_month_day date{year{Digits(text, 0, 4)}, month(Digits(text, 5, 2)), day(Digits(text, 8, 2))};
    const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!date.ok() || date.year() < year{1}) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return local_days{date} + hours{hour} + minutes{minute} + seconds{second};
}

std::string Calendar::Format(DateTime time) {
    const auto midnight = floor<days>(time);
    const year_month_day date{midnight};
    const hh_mm_ss clock{floor<seconds>(time - midnight)};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}
