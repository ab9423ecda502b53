// The blocks that tracked objects and routine frames are carved from: apart while they live, aligned to the cache's
// lines, and reused once freed.
#include "engine/core/ObjectHeap.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

using namespace ::testing;

struct Block {
    unsigned char* bytes;
    std::size_t size;
    unsigned char mark;
};

void Fill(const Block& block) { std::memset(block.bytes, block.mark, block.size); }

bool IsWhole(const Block& block) {
    for (std::size_t i = 0; i < block.size; ++i) {
        if (block.bytes[i] != block.mark) return false;
    }
    return true;
}

// Sizes of the engine's own objects, odd ones, and one too large to carve; enough of them to need several regions.
TEST(ObjectHeap, KeepsLiveBlocksApartAndReusesFreedOnes) {
    std::vector<Block> blocks;
    for (int i = 0; i < 30000; ++i) {
        for (const std::size_t size : {std::size_t(8), std::size_t(24), std::size_t(136), std::size_t(152),
                                       std::size_t(224), std::size_t(512), std::size_t(2000)}) {
            if (size == 2000 && i % 100 != 0) continue;
            auto* bytes = static_cast<unsigned char*>(ObjectHeap::Allocate(size));
            // No more cache lines than the size needs.
            const std::size_t alignment =
                ObjectHeap::kCarves && size <= 512 ? std::min<std::size_t>(std::bit_ceil(size), 64) : 16;
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % alignment, 0u) << size;
            blocks.push_back({bytes, size, static_cast<unsigned char>(blocks.size() * 7 + 1)});
            Fill(blocks.back());
        }
    }
    for (const Block& block : blocks) ASSERT_TRUE(IsWhole(block)) << block.size;

    std::multiset<std::pair<std::size_t, void*>> freed;
    for (std::size_t i = 0; i < blocks.size(); i += 2) {
        ObjectHeap::Free(blocks[i].bytes, blocks[i].size);
        if (blocks[i].size <= 512) freed.insert({blocks[i].size, blocks[i].bytes});
        blocks[i].bytes = nullptr;
    }
    std::erase_if(blocks, [](const Block& block) { return !block.bytes; });

    // The freed blocks come back, for sizes that take as many cache lines, and only once each.
    std::vector<Block> again;
    for (const auto& [size, address] : freed) {
        auto* bytes = static_cast<unsigned char*>(ObjectHeap::Allocate(size));
        again.push_back({bytes, size, 0xA5});
        Fill(again.back());
    }
    std::multiset<void*> reused, expected;
    for (const Block& block : again) reused.insert(block.bytes);
    for (const auto& [size, address] : freed) expected.insert(address);
    if (ObjectHeap::kCarves) {
        EXPECT_EQ(reused, expected);
    }
    for (const Block& block : blocks) ASSERT_TRUE(IsWhole(block)) << block.size;

    for (const Block& block : blocks) ObjectHeap::Free(block.bytes, block.size);
    for (const Block& block : again) ObjectHeap::Free(block.bytes, block.size);
}

}  // namespace
