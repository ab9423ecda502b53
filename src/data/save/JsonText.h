// The exact forms of single values in the save file and on the wire, for JsonFieldOnlyMapper. Stored files depend on
// them byte for byte, which is why the JSON library's writer is not used.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Calendar.h"

// A text that is not JSON, or a value that does not fit its field.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct JsonText {
    static constexpr int kMaxDepth = 100;

    // Pure ASCII: all else is escaped as UTF-16 units, and a broken UTF-8 sequence as the replacement character.
    static std::string Quote(std::string_view utf8);
    // At most 15 significant digits, and always with a point or an exponent: 2.0, 9.99999974737875E-06.
    static std::string Number(double value);
    // Month first, to the second, without quotes: 03/05/2026 14:07:09.
    static std::string Date(DateTime value);

    // These throw JsonError.
    static DateTime ParseDate(const std::string& text);
    static nlohmann::json Parse(std::string_view text);
};
