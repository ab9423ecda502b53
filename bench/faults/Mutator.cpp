/*
 * Breaks a text in one of two ways: DamageBytes edits raw bytes, while DamageValue parses JSON and
 * changes one place in it. Damage and DamageCollection call each other down a random path until a
 * value is dropped, repeated or handed to Hostile for a replacement. Text that is no JSON object
 * or array falls back to DamageBytes. The choices all draw from one stream, so adding or
 * reordering a draw changes what a seed gives from there on.
 */
#include "Mutator.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

constexpr std::size_t kLongestStretch = 64;
constexpr std::size_t kLongestList = 120;

const json kWholeNumbers = json::parse(R"([0, 1, -1, 2, 3, 7, 10, 20, 50, 99, 1000, -1000, 65536, 1073741823,
    2147483646, 2147483647, -2147483648, 4611686018427387903, 9223372036854775807, -9223372036854775808])");
const json kFractions = json::parse("[0.0, 0.5, -0.5, 1e-30, 1e-3, 3.0, 100.0, -100.0, 1e6, 3e9, 3e38, -3e38, 1e300]");
const json kDates = {"01/01/0001 00:00:00", "01/01/0001 00:00:01", "12/31/9999 23:59:59", "02/29/2026 00:00:00",
                     "03/04/2026 12:00:30", "01/01/1970 00:00:00", "0001-01-01T00:00:00", "9999-12-31T23:59:59"};
const json kTexts = {"",
                     " ",
                     "{}{0}%s%n",
                     "<b><color=#f00><size=99999>",
                     "../../../etc/passwd",
                     "file:///etc/passwd",
                     "art://Avatars/../Kit/Panel",
                     "art://Avatars/Nobody",
                     "http://pictures.invalid/a.png",
                     "nan",
                     "Đội bay 星 🚀\n\t\u202e",
                     std::string("a\0b", 3),
                     std::string(5000, 'W')};
const json kOtherTypes = json::parse(R"([null, true, 1, 0.5, "text", [], {}, [null], [[]], [{}]])");

// Byte damage within a nested string can leave broken UTF-8, on which a default dump throws; here
// it becomes the replacement character.
std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

std::string Mutator::DamageBytes(std::string bytes) {
    if (bytes.empty()) return bytes;
    // Headers are at the front.
    const std::size_t at = Below(OneIn(3) ? std::min(bytes.size(), 3 * kLongestStretch) : bytes.size());
    // The stretch may run past the end: erase and substr stop there by themselves.
    const std::size_t length = 1 + Below(kLongestStretch);
    switch (Below(8)) {
        case 0: bytes.resize(at); break;
        case 1: bytes.erase(at, length); break;
        case 2: bytes.insert(at, bytes.substr(Below(bytes.size()), length)); break;
        case 3: bytes.insert(at, OneIn(50) ? 100'000 : length, "[{\"\\9"[Below(5)]); break;
        case 4: bytes[at] = "\x00\x01\x10\x7F\x80\xFF"[Below(6)]; break;
        // Three draws in eight end here. The shift binds before the xor, so one bit flips: 0x41
        // with a draw of 1 becomes 0x43.
        default: bytes[at] = static_cast<char>(bytes[at] ^ 1 << Below(8));
    }
    return bytes;
}

std::string Mutator::DamageValue(const std::string& text) {
    // Bad JSON gives a discarded value instead of an exception, and that is not structured either,
    // so one test catches it along with bare numbers and strings.
    json document = json::parse(text, nullptr, false);
    if (!document.is_structured()) return DamageBytes(text);
    Damage(document);
    return Dump(document);
}

void Mutator::Damage(json& value) {
    if (value.is_structured() && !value.empty() && !OneIn(30)) {
        DamageCollection(value);
    } else if (value.is_string() && value.get<std::string>().starts_with("{\"") && !OneIn(10)) {
        value = DamageValue(value);
    } else {
        value = Hostile(value);
    }
}

void Mutator::DamageCollection(json& collection) {
    auto member = std::next(collection.begin(), Below(collection.size()));
    // A second draw favours the records, in which most of the values are.
    if (!member->is_structured()) member = std::next(collection.begin(), Below(collection.size()));
    if (OneIn(20)) {
        collection.erase(member);
    } else if (collection.is_array() && collection.size() < kLongestList && OneIn(10)) {
        // The limit is tested before the list grows, so 119 members can still become 179.
        collection.insert(collection.end(), OneIn(10) ? kLongestList / 2 : 1, json(*member));
    } else {
        Damage(*member);
    }
}

json Mutator::Hostile(const json& original) {
    const auto any = [this](const json& choices) { return choices[Below(choices.size())]; };
    if (OneIn(10)) return any(kOtherTypes);
    if (original.is_boolean()) return !original.get<bool>();
    // Whole numbers must be tested first, because is_number holds for them too.
    if (original.is_number_integer()) return OneIn(3) ? json(Below(45)) : any(kWholeNumbers);
    if (original.is_number()) return any(kFractions);
    if (!original.is_string() && !original.is_null()) return any(kOtherTypes);
    // Two colons mark a date, as in 09:00:00; null is replaced from the texts.
    const bool isDate = original.is_string() && std::ranges::count(original.get<std::string>(), ':') == 2;
    return any(isDate ? kDates : kTexts);
}
