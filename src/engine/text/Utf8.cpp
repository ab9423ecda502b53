/*
 * Decoding takes one character at a time off the front of a shrinking view until nothing is left,
 * and encoding appends one to four bytes for each character in turn.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
// Indexed by the sequence's length in bytes. A smaller value in that many bytes is an overlong
// form, as C0 80 is for 0.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

// Takes one character off the front of a non-empty text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and is read next as a lead: E2 41
        // gives the replacement, then 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return surrogate || character < kSmallestOfLength[length] || character > kLastCharacter ? kReplacement : character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        if (character < 0x80) {
            text += static_cast<char>(character);
            continue;
        }
        const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The cast keeps the low byte. For U+20AC, trailing is 2: 0xFF << 5 leaves E0, the top
        // bits add 2, and E2 82 AC results.
        text += static_cast<char>(0xFF << (7 - trailing) | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}
