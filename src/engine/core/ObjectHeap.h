// Where the engine's tracked objects live: everything a handle can point to, and the routines' frames. With thousands
// of objects visited each frame their memory outgrows what the processor can translate from its own cache of 4 KB
// pages, so small blocks are carved from regions that the system is asked to back with 2 MB pages, each aligned so that
// it takes no more of the processor's cache lines than its size needs. A freed block is reused for one of the same
// rounded size; larger ones go to the general heap.
#pragma once

#include <cstddef>

class ObjectHeap {
public:
    // The sanitizers must see each object's own allocation, to catch its use after it is freed.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kCarves = false;
#else
    static constexpr bool kCarves = true;
#endif

    static void* Allocate(std::size_t bytes);
    // With the size that was asked for.
    static void Free(void* block, std::size_t bytes) noexcept;
};
