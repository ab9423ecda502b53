// A bounded record of what a stand-in was asked to do, one dated line each. A full file becomes "<name>.old", in the
// place of the one before. A journal that cannot be written is given up, with at most a line in the log: it must never
// disturb the game.
#pragma once

#include <cstdint>
#include <string_view>

struct Journal {
    static constexpr std::uintmax_t kLargestSize = 256 * 1024;

    static void Append(std::string_view name, std::string_view line);
};
