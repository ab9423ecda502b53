// The driver's commands for reading the player's profile.
#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include "data/DataManager.h"
#include "devtools/driver/Driver.h"

namespace {

using nlohmann::json;

// Both commands get the profile here, so both fail with the same message when none is loaded.
std::string ProfileText() {
    if (!DataManager::Instance()) throw std::runtime_error("no profile is loaded");
    return DataManager::GenerateDataJsonString();
}

// A word that is not JSON is a text, and so is any word that is compared with one.
json ExpectedValue(const std::string& word, const json& actual) {
    // With exceptions turned off, a word that does not parse comes back as a discarded value. The
    // word 12 becomes a number against a number, but stays the text "12" against a text, so a name
    // made of digits can be compared.
    const json value = json::parse(word, nullptr, false);
    return actual.is_string() || value.is_discarded() ? json(word) : value;
}

// Equality works between any two types, and a number never equals a text. Order is defined only
// for two numbers or two texts; other pairs throw instead of following the JSON library's own
// ranking of types.
bool Holds(const json& actual, const std::string& relation, const json& expected) {
    if (relation == "=" || relation == "==") return actual == expected;
    if (relation == "!=") return actual != expected;

    const bool ordered = (actual.is_number() && expected.is_number()) || (actual.is_string() && expected.is_string());
    if (!ordered) throw std::runtime_error(fmt::format("{} and {} have no order", actual.dump(), expected.dump()));
    if (relation == "<") return actual < expected;
    if (relation == "<=") return actual <= expected;
    if (relation == ">") return actual > expected;
    if (relation == ">=") return actual >= expected;
    throw std::runtime_error(fmt::format("'{}' is not one of: = != < <= > >=", relation));
}

void ExpectProfile(Driver&, const Arguments& arguments) {
    const json profile = json::parse(ProfileText());
    const json::json_pointer pointer(arguments.Text(0));
    // Tested before the lookup, so that a missing value gives this short message and not the
    // library's exception.
    if (!profile.contains(pointer)) throw std::runtime_error("the profile has no such value");
    const json& actual = profile.at(pointer);
    // The failure shows the actual value, as the script already states the expected one.
    if (!Holds(actual, arguments.Text(1), ExpectedValue(arguments.Text(2), actual)))
        throw std::runtime_error("it is " + actual.dump());
}

const Driver::Command kCommands[] = {
    {"profile", "", [](Driver& driver, const Arguments&) { driver.Output() << ProfileText() << '\n'; }},
    {"expect-profile", "JSON-POINTER OP VALUE", ExpectProfile},
};

}  // namespace
