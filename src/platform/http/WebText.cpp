/*
 * Converts between plain text and the forms that web requests carry. EncodeFields and DecodeFields
 * are counterparts, built on Escape and Unescape, and the digest comes from OpenSSL.
 */
#include "platform/http/WebText.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace {

constexpr int kHexadecimal = 16;
constexpr int kMd5Bytes = 16;

// Reads "+" as a space and "%" with two hexadecimal digits as a byte, so "a%2Bb+c" gives "a+b c".
// An incomplete or malformed escape, as in "50%" or "%zz", stays as written.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char* digits = text.data() + at + 1;
        unsigned char byte = 0;
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, kHexadecimal).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

// Only `text` is folded, so `lowerCase` must already be in lower case. A text shorter than the
// prefix does not match.
bool StartsWithAnyCase(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text.substr(0, lowerCase.size()), lowerCase, {},
                              [](unsigned char letter) { return std::tolower(letter); });
}

}  // namespace

// Works byte by byte, and writes a space as "%20", not "+": "a b&c" gives "a%20b%26c".
std::string WebText::Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        const bool isPlain = std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        escaped += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string WebText::EncodeFields(const HttpFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) text += (text.empty() ? "" : "&") + Escape(name) + '=' + Escape(value);
    return text;
}

// Splits before unescaping, so that an escaped "&" or "=" stays inside its name or value. Only the
// first "=" of a pair divides it: "a=b=c&d" gives a with "b=c", and d with an empty value.
HttpFields WebText::DecodeFields(std::string_view text) {
    HttpFields fields;
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, text.find('&'));
        const std::size_t equals = pair.find('=');
        fields.emplace_back(Unescape(pair.substr(0, equals)),
                            equals == std::string_view::npos ? "" : Unescape(pair.substr(equals + 1)));
        // The extra 1 is for the "&", which the last pair may lack: for "a=1" the smaller of 4 and
        // 3 is removed.
        text.remove_prefix(std::min(pair.size() + 1, text.size()));
    }
    return fields;
}

std::string WebText::Field(const HttpFields& fields, std::string_view name) {
    const auto found = std::ranges::find(fields, name, &HttpFields::value_type::first);
    return found == fields.end() ? "" : found->second;
}

bool WebText::IsWebAddress(std::string_view address) {
    return StartsWithAnyCase(address, "http://") || StartsWithAnyCase(address, "https://");
}

std::string WebText::Md5(std::string_view text) {
    std::array<unsigned char, kMd5Bytes> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    // The format applies to each byte, and its zero keeps a byte such as 10 at two digits, "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}
