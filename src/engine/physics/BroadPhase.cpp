#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/core/Prefetch.h"

namespace {

constexpr float kCellSize = 3;  // world units, about an actor's width
constexpr float kMaxSpan = 8 * kCellSize;
constexpr float kMaxCoordinate = 1e6f;
constexpr size_t kBucketsPerBox = 2;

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
    looking.clear();
    gridIsBuilt = false;
}

void BroadPhase::Add(const Bounds& bounds, bool looksAround) {
    boxes.push_back(bounds);
    looking.push_back(looksAround);
    gridIsBuilt = false;
}

// Boxes move little from one step to the next, so the area where the last build found them most likely holds this
// build's too. While that area has no more cells than there would be buckets, each of its cells has a bucket of its own
// and a cell beyond it shares the bucket of the nearest cell within: near cells never meet in a bucket, and tests of
// boxes in the same bucket tell the rest apart. Otherwise a mix of both coordinates, scaled to the number of buckets.
size_t BroadPhase::Bucket(int x, int z) const {
    if (windowWidth) {
        const int column = std::clamp(x - windowX, 0, windowWidth - 1);
        const int row = std::clamp(z - windowZ, 0, windowHeight - 1);
        return static_cast<size_t>(row) * static_cast<size_t>(windowWidth) + static_cast<size_t>(column);
    }
    const std::uint64_t cell = std::uint64_t(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(z);
    const std::uint64_t mixed = (cell * 0x9e3779b97f4a7c15u) >> 32;
    return static_cast<size_t>((mixed * bucketCount) >> 32);
}

// Two of a box's cells may share a bucket; it is entered there once.
template <class Visit>
void BroadPhase::ForEachBucket(const Bounds& box, Visit visit) const {
    const int firstX = Cell(box.min.x);
    const int firstZ = Cell(box.min.z);
    if (Cell(box.max.x) == firstX && Cell(box.max.z) == firstZ) return visit(Bucket(firstX, firstZ));
    constexpr int kCellsAcross = static_cast<int>(kMaxSpan / kCellSize) + 2;  // with room for rounding
    std::array<size_t, kCellsAcross * kCellsAcross> entered;
    int enteredCount = 0;
    ForEachCell(box, [&](int x, int z) {
        const size_t bucket = Bucket(x, z);
        const auto end = entered.begin() + enteredCount;
        if (std::find(entered.begin(), end, bucket) != end) return;
        entered[enteredCount++] = bucket;
        visit(bucket);
    });
}

// A counting sort of the boxes by bucket. What goes where is listed as it is counted, so that the filling reads that
// list in a row.
void BroadPhase::BuildGrid() {
    const int count = static_cast<int>(boxes.size());
    bucketCount = boxes.size() * kBucketsPerBox + 1;
    windowWidth = 0;
    if (lowX <= highX && lowZ <= highZ) {
        const int width = Cell(highX) - Cell(lowX) + 1;
        const int height = Cell(highZ) - Cell(lowZ) + 1;
        if (std::int64_t(width) * height <= std::int64_t(bucketCount)) {
            windowX = Cell(lowX);
            windowZ = Cell(lowZ);
            windowWidth = width;
            windowHeight = height;
            bucketCount = static_cast<size_t>(width) * static_cast<size_t>(height);
        }
    }
    lowX = lowZ = kMaxCoordinate;
    highX = highZ = -kMaxCoordinate;
    bucketStarts.assign(bucketCount + 1, 0);
    oversized.clear();
    filings.clear();
    for (int i = 0; i < count; ++i) {
        const Bounds& box = boxes[i];
        if (!FitsGrid(box)) {
            oversized.push_back(i);
            continue;
        }
        lowX = std::min(lowX, box.min.x);
        lowZ = std::min(lowZ, box.min.z);
        highX = std::max(highX, box.max.x);
        highZ = std::max(highZ, box.max.z);
        ForEachBucket(box, [&](size_t bucket) {
            ++bucketStarts[bucket];
            filings.push_back({static_cast<std::uint32_t>(i), looking[i], static_cast<std::uint32_t>(bucket)});
        });
    }
    std::partial_sum(bucketStarts.begin(), bucketStarts.end(), bucketStarts.begin());
    entries.resize(bucketStarts.back());
    // Each bucket fills from its end, so the boxes that look around, filed last, come first.
    for (const bool looksAround : {false, true}) {
        for (const Filing& filing : filings) {
            if (filing.looksAround == looksAround) entries[--bucketStarts[filing.bucket]] = {filing.box, looksAround};
        }
    }
    // Copied in the same order, asking early for the boxes a few entries on.
    filed.resize(entries.size());
    for (size_t k = 0; k < entries.size(); ++k) {
        if (k + kPrefetchDistance < entries.size()) Prefetch(&boxes[entries[k + kPrefetchDistance].index]);
        filed[k] = boxes[entries[k].index];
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
            if (filed[i].Overlaps(bounds) && std::exchange(lastSeenBy[entry.index], queryCount) != queryCount)
                found.push_back(entry.index);
        }
    });
}

// Each bucket is passed once, testing those that look around against the rest of it. Two boxes that overlap both
// hold the corner where their overlap begins, so only the bucket of that corner's cell tells them.
void BroadPhase::FindPairs(std::vector<std::pair<int, int>>& pairs) {
    if (!gridIsBuilt) BuildGrid();
    unsorted.clear();
    for (size_t bucket = 0; bucket < bucketCount; ++bucket) {
        const int end = bucketStarts[bucket + 1];
        for (int i = bucketStarts[bucket]; i < end && entries[i].looksAround; ++i) {
            const Entry& first = entries[i];
            const Bounds& firstBox = filed[i];
            for (int j = i + 1; j < end; ++j) {
                const Entry& second = entries[j];
                const Bounds& secondBox = filed[j];
                if (!firstBox.Overlaps(secondBox)) continue;
                const int cornerX = Cell(std::max(firstBox.min.x, secondBox.min.x));
                const int cornerZ = Cell(std::max(firstBox.min.z, secondBox.min.z));
                if (Bucket(cornerX, cornerZ) != bucket) continue;
                unsorted.emplace_back(first.index, second.index);
                if (second.looksAround) unsorted.emplace_back(second.index, first.index);
            }
        }
    }
    PairOversized(unsorted);

    // A counting sort by the first, after which only the few pairs of one first can be out of order.
    pairStarts.assign(boxes.size() + 1, 0);
    for (const auto& pair : unsorted) ++pairStarts[pair.first + 1];
    std::partial_sum(pairStarts.begin(), pairStarts.end(), pairStarts.begin());
    pairs.resize(unsorted.size());
    for (const auto& pair : unsorted) pairs[pairStarts[pair.first]++] = pair;
    for (size_t i = 1; i < pairs.size(); ++i) {
        for (size_t j = i; j > 0 && pairs[j] < pairs[j - 1]; --j) std::swap(pairs[j], pairs[j - 1]);
    }
}

// An oversized box meets every other, and two oversized ones meet once.
void BroadPhase::PairOversized(std::vector<std::pair<int, int>>& found) const {
    for (const int big : oversized) {
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            if (i == big || !boxes[i].Overlaps(boxes[big]) || (i < big && !FitsGrid(boxes[i]))) continue;
            if (looking[big]) found.emplace_back(big, i);
            if (looking[i]) found.emplace_back(i, big);
        }
    }
}
