#include "engine/core/ObjectHeap.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <new>

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 512;
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kRegion = 2 * kHugePage;

struct FreeBlock {
    FreeBlock* next;
};

struct Heap {
    std::mutex mutex;
    std::array<FreeBlock*, kLargest / kGrain> freed{};
    std::uintptr_t next = 0, end = 0;
};

// Never destroyed: objects are freed until the very end of the process.
Heap& TheHeap() {
    static Heap& heap = *new Heap;
    return heap;
}

constexpr std::size_t kCacheLine = 64;

// A block takes no more cache lines than its size needs: up to a line it is rounded to a power of two, beyond that to
// whole lines, and it is aligned to as much.
std::size_t RoundedSize(std::size_t bytes) {
    if (bytes > kCacheLine) return (bytes + kCacheLine - 1) / kCacheLine * kCacheLine;
    std::size_t rounded = kGrain;
    while (rounded < bytes) rounded *= 2;
    return rounded;
}

std::size_t ClassOf(std::size_t bytes) { return RoundedSize(bytes) / kGrain - 1; }

// Aligned to a huge page, so that the whole region can be backed by them.
void Grow(Heap& heap) {
    void* mapped = mmap(nullptr, kRegion + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    if (const std::uintptr_t tail = start + kHugePage - aligned)
        munmap(reinterpret_cast<void*>(aligned + kRegion), tail);
    madvise(reinterpret_cast<void*>(aligned), kRegion, MADV_HUGEPAGE);
    heap.next = aligned;
    heap.end = aligned + kRegion;
}

}  // namespace

void* ObjectHeap::Allocate(std::size_t bytes) {
    if (!ObjectHeap::kCarves || bytes == 0 || bytes > kLargest) return ::operator new(bytes);
    Heap& heap = TheHeap();
    const std::size_t sizeClass = ClassOf(bytes);
    const std::lock_guard lock(heap.mutex);
    if (FreeBlock* reused = heap.freed[sizeClass]) {
        // The next block was most likely freed long ago, so it is asked for now, before it is needed.
        heap.freed[sizeClass] = reused->next;
        __builtin_prefetch(reused->next, 1);
        return reused;
    }
    const std::size_t rounded = (sizeClass + 1) * kGrain;
    const std::size_t alignment = rounded < kCacheLine ? rounded : kCacheLine;
    std::uintptr_t start = (heap.next + alignment - 1) & ~(alignment - 1);
    if (heap.end < start + rounded) {
        Grow(heap);
        start = heap.next;
    }
    heap.next = start + rounded;
    return reinterpret_cast<void*>(start);
}

void ObjectHeap::Free(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (!ObjectHeap::kCarves || bytes == 0 || bytes > kLargest) return ::operator delete(block, bytes);
    Heap& heap = TheHeap();
    const std::size_t sizeClass = ClassOf(bytes);
    const std::lock_guard lock(heap.mutex);
    heap.freed[sizeClass] = new (block) FreeBlock{heap.freed[sizeClass]};
}
