// The forms in which the menus count down. Fractions of a second are dropped.
#pragma once

#include <chrono>
#include <string>

struct TimeText {
    // "7:05" under an hour, else "5:3:07".
    static std::string Short(std::chrono::seconds time);
    // "05:03:07". Whole days are left out.
    static std::string Clock(std::chrono::microseconds time);
};
