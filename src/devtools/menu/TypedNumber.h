// The number in a developer scene's text input; nothing when the text is not one, and the action then stops quietly.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/canvas/controls/InputField.h"

template <class Number>
std::optional<Number> TypedNumber(const InputField& input) {
    const std::string& text = input.GetText();
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool isNumber = error == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
    return isNumber ? std::optional(value) : std::nullopt;
}
