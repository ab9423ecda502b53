// The last and the random elements of any indexed list. Chance comes from the engine's seeded generator, and asking
// an empty list for an element throws std::out_of_range.
#pragma once

#include <utility>

#include "engine/core/Random.h"

inline namespace ListExtension {

struct List_Extension {
    static int GetLastIndex(const auto& list) { return static_cast<int>(list.size()) - 1; }
    static decltype(auto) GetLast(auto& list) { return list.at(GetLastIndex(list)); }
    static int GetRandomIndex(const auto& list) { return Random::Range(0, static_cast<int>(list.size())); }
    static decltype(auto) GetRandom(auto& list) { return list.at(GetRandomIndex(list)); }

    static void Shuffle(auto& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Random::Range(0, n)], list[n - 1]);
    }
};

}  // namespace ListExtension
