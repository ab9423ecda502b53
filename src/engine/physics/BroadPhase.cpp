#include "engine/physics/BroadPhase.h"

#include <bit>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

constexpr float kCellSize = 3;  // world units, about an actor's width
constexpr float kMaxSpan = 8 * kCellSize;
constexpr float kMaxCoordinate = 1e6f;

// Written so that a box with a NaN in it does not fit either.
bool FitsGrid(const Bounds& box) {
    return box.max.x - box.min.x <= kMaxSpan && box.max.z - box.min.z <= kMaxSpan &&
           std::abs(box.min.x) + std::abs(box.min.z) <= kMaxCoordinate;
}

int Cell(float coordinate) { return static_cast<int>(std::floor(coordinate / kCellSize)); }

template <class Visit>
void ForEachCell(const Bounds& box, Visit visit) {
    const int lastX = Cell(box.max.x);
    const int firstZ = Cell(box.min.z);
    const int lastZ = Cell(box.max.z);
    for (int x = Cell(box.min.x); x <= lastX; ++x) {
        for (int z = firstZ; z <= lastZ; ++z) visit(x, z);
    }
}

}  // namespace

void BroadPhase::Clear() {
    boxes.clear();
    gridIsBuilt = false;
}

void BroadPhase::Add(const Bounds& bounds) {
    boxes.push_back(bounds);
    gridIsBuilt = false;
}

size_t BroadPhase::Bucket(int x, int z) const {
    constexpr uint32_t kRowStride = 2654435761u;
    const size_t bucketCount = bucketStarts.size() - 1;
    return (static_cast<uint32_t>(x) * kRowStride + static_cast<uint32_t>(z)) & (bucketCount - 1);
}

// A counting sort of the boxes by bucket.
void BroadPhase::BuildGrid() {
    const int count = static_cast<int>(boxes.size());
    bucketStarts.assign(std::bit_ceil(boxes.size() * 2 + 1) + 1, 0);
    oversized.clear();
    for (int i = 0; i < count; ++i) {
        if (FitsGrid(boxes[i])) {
            ForEachCell(boxes[i], [&](int x, int z) { ++bucketStarts[Bucket(x, z)]; });
        } else {
            oversized.push_back(i);
        }
    }
    std::partial_sum(bucketStarts.begin(), bucketStarts.end(), bucketStarts.begin());
    entries.resize(bucketStarts.back());
    for (int i = 0; i < count; ++i) {
        if (FitsGrid(boxes[i]))
            ForEachCell(boxes[i], [&](int x, int z) { entries[--bucketStarts[Bucket(x, z)]] = {boxes[i], i}; });
    }
    lastSeenBy.assign(count, 0);
    queryCount = 0;
    gridIsBuilt = true;
}

void BroadPhase::Query(const Bounds& bounds, std::vector<int>& found) {
    found.clear();
    const auto test = [&](int index) {
        if (boxes[index].Overlaps(bounds)) found.push_back(index);
    };
    if (!FitsGrid(bounds)) {
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) test(i);
        return;
    }
    if (!gridIsBuilt) BuildGrid();
    ++queryCount;
    for (int index : oversized) test(index);
    ForEachCell(bounds, [&](int x, int z) {
        const size_t bucket = Bucket(x, z);
        for (int i = bucketStarts[bucket]; i < bucketStarts[bucket + 1]; ++i) {
            const Entry& entry = entries[i];
            if (entry.box.Overlaps(bounds) && std::exchange(lastSeenBy[entry.index], queryCount) != queryCount)
                found.push_back(entry.index);
        }
    });
}
