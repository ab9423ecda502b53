// The searches and draws that the configuration and the save records share.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

// The first entry whose member `key` equals `value`, or null. The list may hold records or pointers to them.
template <class List, class Key, class Value>
auto* FindEntry(List& list, Key key, const Value& value) {
    auto found = std::ranges::find(list, value, key);
    return found == list.end() ? nullptr : &*found;
}

// Logs an error when a list that should have been filled is empty.
template <class List>
bool ReportIfEmpty(const List& list, std::string_view listName) {
    if (list.empty()) Log::Error("Chưa có thông tin {}", listName);
    return list.empty();
}

// FindEntry in a list that should have been filled.
template <class List, class Key, class Value>
auto* LookUp(List& list, std::string_view listName, Key key, const Value& value) {
    ReportIfEmpty(list, listName);
    return FindEntry(list, key, value);
}

// The entry at `index`, or null outside the list.
template <class List>
auto* EntryAt(List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

// The first row whose running total of weights exceeds `roll`, else the first row. The pool must not be empty.
template <class Pool>
const auto& RowAtWeight(const Pool& pool, float roll) {
    float total = 0;
    for (const auto& row : pool) {
        total += row.weight;
        if (roll < total) return row;
    }
    return pool.front();
}

template <class Pool>
const auto& DrawWeighted(const Pool& pool) {
    float total = 0;
    for (const auto& row : pool) total += row.weight;
    return RowAtWeight(pool, Random::Range(0.0f, total));
}
