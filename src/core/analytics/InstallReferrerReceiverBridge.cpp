#include "core/analytics/InstallReferrerReceiverBridge.h"

#include <algorithm>

#include "platform/InstallReferrer.h"
#include "platform/Platform.h"

namespace {

constexpr std::size_t kLongestPart = 49;
// Items are taken until their lengths add up to more than this.
constexpr std::size_t kTotalLength = 470;

// Cuts the text before the first separator, and the separator, off the front.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view part = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), part.size() + 1));
    return part;
}

// The receivers count in 16-bit units, of which a four-byte character takes two.
std::size_t LengthOf(std::string_view utf8) {
    std::size_t length = 0;
    for (const unsigned char byte : utf8) length += ((byte & 0xC0) != 0x80) + (byte >= 0xF0);
    return length;
}

bool Fits(std::string_view part) { return !part.empty() && LengthOf(part) <= kLongestPart; }

}  // namespace

std::string InstallReferrerReceiverBridge::getReferrerString() { return Platform::Get().installReferrer->Read(); }

void InstallReferrerReceiverBridge::clearReferrerString() { Platform::Get().installReferrer->Clear(); }

EventParams ParseReferrer(std::string_view referrer) {
    EventParams parameters;
    std::size_t total = 0;
    while (!referrer.empty() && total <= kTotalLength) {
        const std::string_view item = TakeUntil(referrer, '&');
        std::string_view rest = item;
        const std::string_view key = TakeUntil(rest, '=');
        const std::string_view value = TakeUntil(rest, '=');
        if (!Fits(key) || !Fits(value) || std::ranges::count(parameters, key, &EventParam::name) > 0) continue;
        parameters.emplace_back(std::string(key), value);
        total += LengthOf(item);
    }
    return parameters;
}
