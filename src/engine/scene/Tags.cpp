/*
 * Holds the set of known tags and checks tags read from data against it.
 */
#include "engine/scene/Tags.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <set>

namespace {

std::set<std::string, std::less<>>& Known() {
    // Created on first use, so static initialisers may add tags in any order.
    static std::set<std::string, std::less<>> known{"", "MainCamera"};
    return known;
}

}  // namespace

bool Tags::Add(std::span<const char* const> names) {
    Known().insert(names.begin(), names.end());
    return true;
}

bool Tags::IsKnown(std::string_view name) { return Known().contains(name); }

void Tags::Check(const DataNode& node) {
    if (IsKnown(node.Text())) return;
    // The empty tag sorts first, and skipping it keeps it out of the message.
    std::vector<std::string_view> roles(std::next(Known().begin()), Known().end());
    node.Fail(fmt::format("'{}' is not a role that the game knows: {}", node.Text(), fmt::join(roles, ", ")));
}

void Reader<TagList>::Read(const DataNode& node, TagList& tags) {
    tags.clear();
    for (const DataNode& item : node.Items()) {
        Tags::Check(item);
        tags.push_back(item.Text());
    }
}
