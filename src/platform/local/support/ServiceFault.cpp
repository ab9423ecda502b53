/*
 * Registers each switch under its service's name as it is constructed, so that it can be looked
 * up, set to one of its modes, or mended with the rest.
 */
#include "platform/local/support/ServiceFault.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

// A static inside a function exists from its first use, whatever order the switches in other files
// are constructed in.
std::map<std::string, ServiceFault*, std::less<>>& Faults() {
    static std::map<std::string, ServiceFault*, std::less<>> faults;
    return faults;
}

}  // namespace

ServiceFault::ServiceFault(std::string name, std::vector<std::string> otherModes)
    : name(std::move(name)), modes(std::move(otherModes)) {
    modes.emplace_back(kUsualMode);
    // The member, as the parameter of the same name has been moved from.
    Faults()[this->name] = this;
}

ServiceFault& ServiceFault::Named(std::string_view name) {
    if (const auto found = Faults().find(name); found != Faults().end()) return *found->second;
    std::string problem = fmt::format("'{}' is not one of:", name);
    for (const auto& [known, fault] : Faults()) problem += " " + known;
    throw std::invalid_argument(problem);
}

// Clears modes only; the offline setting stays as it is.
void ServiceFault::MendAll() {
    for (const auto& [name, fault] : Faults()) fault->Mend();
}

void ServiceFault::Break(const std::string& newMode) {
    if (std::ranges::find(modes, newMode) == modes.end())
        throw std::invalid_argument(fmt::format("'{}' is not one of: {}", newMode, fmt::join(modes, " ")));
    mode = newMode;
}
