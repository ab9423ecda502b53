// For a list kept in the order of starting, whose items are found by id through a table of places, and from which
// ended items leave gaps rather than moving every item after them (the running tweens, the routines' tasks).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Closes the gaps once they are an eighth of the list, so that each place is moved once in eight ends at most.
template <class Item, class IsGap, class IdOf>
void CloseGapsIfMany(std::vector<Item>& items, std::size_t& gaps, std::vector<std::uint32_t>& places, IsGap isGap,
                     IdOf idOf) {
    if (gaps * 8 < items.size()) return;
    std::size_t kept = 0;
    for (Item& item : items) {
        if (isGap(item)) continue;
        places[idOf(item)] = static_cast<std::uint32_t>(kept);
        if (&items[kept] != &item) items[kept] = std::move(item);
        ++kept;
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
    gaps = 0;
}
