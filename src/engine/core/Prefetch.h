// For the passes over every tween, routine and shape: with thousands of them, most of the time goes on waiting for
// memory, so each pass asks for what it will need a few items later.
#pragma once

#include <cstddef>

// Items. The passes read their lists in a row, whose lines come in time of themselves, so what an item points to is
// asked for this far ahead. The life that a handle's target is checked against (Handle::PrefetchLife) is fetched twice
// as far ahead, as it is read first.
inline constexpr std::size_t kPrefetchDistance = 16;
inline constexpr std::size_t kLifePrefetchDistance = 2 * kPrefetchDistance;

// Harmless on any address, null included.
inline void Prefetch(const void* address, std::size_t bytes) {
    constexpr std::size_t kCacheLine = 64;
    for (std::size_t offset = 0; offset < bytes + kCacheLine - 1; offset += kCacheLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::size_t>(address) + offset));
    }
}

// For an item that starts a cache line, as a block of ObjectHeap does: no line more than it spans.
inline void PrefetchLines(const void* lineStart, std::size_t bytes) {
    constexpr std::size_t kCacheLine = 64;
    for (std::size_t offset = 0; offset < bytes; offset += kCacheLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::size_t>(lineStart) + offset));
    }
}

template <class T>
void Prefetch(const T* object) {
    Prefetch(object, sizeof(T));
}
