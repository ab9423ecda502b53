#include "data/save/JsonText.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Removes the first character from `text`, or one byte if they do not form one.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < following) return kReplacementCharacter;
    char32_t code = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
        code = code << 6 | (byte & 0x3F);
    }
    text.remove_prefix(following);
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return isSurrogate || code > 0x10FFFF ? kReplacementCharacter : code;
}

std::string Escape(char32_t code) {
    switch (code) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\b': return "\\b";
        case '\t': return "\\t";
        case '\n': return "\\n";
        case '\f': return "\\f";
        case '\r': return "\\r";
        default: break;
    }
    if (code >= 0x20 && code <= 0x7E) return std::string(1, static_cast<char>(code));
    if (code <= 0xFFFF) return fmt::format("\\u{:04X}", static_cast<unsigned>(code));
    code -= 0x10000;
    return Escape(0xD800 + (code >> 10)) + Escape(0xDC00 + (code & 0x3FF));
}

// Checked on the text, before the parser spends memory on it.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (character == '"') {
            isInString = !isInString;
        } else if (isInString) {
            if (character == '\\') ++i;
        } else if (character == '[' || character == '{') {
            if (++depth > JsonText::kMaxDepth) return true;
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::string JsonText::Quote(std::string_view utf8) {
    std::string quoted = "\"";
    while (!utf8.empty()) quoted += Escape(TakeCodePoint(utf8));
    return quoted + '"';
}

std::string JsonText::Number(double value) {
    // JSON has no word for these, and one of them would make the whole file unreadable.
    if (!std::isfinite(value)) return "0.0";
    const std::string text = fmt::format("{:.15G}", value);
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

std::string JsonText::Date(DateTime value) {
    // A time outside the years that four digits write would make the whole file unreadable.
    const std::string iso = Calendar::Format(Calendar::Clamp(value));
    return fmt::format("{}/{}/{} {}", iso.substr(5, 2), iso.substr(8, 2), iso.substr(0, 4), iso.substr(11));
}

DateTime JsonText::ParseDate(const std::string& text) {
    constexpr std::string_view kShape = "00/00/0000 00:00:00";
    const auto fits = [](char character, char shape) {
        return shape == '0' ? character >= '0' && character <= '9' : character == shape;
    };
    if (std::ranges::equal(text, kShape, fits)) {
        const auto date = Calendar::Parse(
            fmt::format("{}-{}-{}T{}", text.substr(6, 4), text.substr(0, 2), text.substr(3, 2), text.substr(11)));
        if (date && *date >= kMinDate) return *date;
    }
    throw JsonError("expected a date");
}

nlohmann::json JsonText::Parse(std::string_view text) {
    if (NestsTooDeep(text)) throw JsonError("nested too deeply");
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        // The library's message quotes the input, which may be any bytes at all.
        throw JsonError("not valid JSON");
    }
}
