/*
 * Gives access to the loaded build settings and rejects an encodePassword of the wrong form.
 */
#include "data/BuildSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/data/Reader.h"

namespace {

constexpr std::size_t kKeyLength = 9;

}  // namespace

BuildSettings& BuildSettings::Get() { return *LoadData<BuildSettings>("BuildSettings"); }

void BuildSettings::Validate() const {
    // Takes an unsigned char because std::isalnum is undefined for negative values, which a plain
    // char can hold.
    const auto isLetterOrDigit = [](unsigned char character) { return std::isalnum(character) != 0; };
    if (encodePassword.size() != kKeyLength || !std::ranges::all_of(encodePassword, isLetterOrDigit)) {
        throw std::invalid_argument("encodePassword must be nine letters and digits");
    }
}
