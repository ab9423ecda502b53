// Numbers out of text, for dates, remote values, requests and anything typed.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

// Nothing unless the whole text is one finite number that the type can hold.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}
