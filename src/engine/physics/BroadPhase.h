// Finds, among many boxes, the few that overlap a given one, and every overlapping pair: a grid over the ground plane,
// rebuilt at each fixed step in time linear in the number of boxes. Used by the contact system.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Volume.h"

class BroadPhase {
public:
    void Clear();
    // Boxes are numbered from 0 in the order of adding. Only a box that looks around is the first of a pair.
    void Add(const Bounds& bounds, bool looksAround = false);
    // Replaces `found` with the numbers of the boxes that overlap `bounds`, each once.
    void Query(const Bounds& bounds, std::vector<int>& found);
    // Replaces `pairs` with every (a, b) of two boxes that overlap, where a looks around: ordered by a, then by b.
    void FindPairs(std::vector<std::pair<int, int>>& pairs);

private:
    void BuildGrid();
    size_t Bucket(int x, int z) const;
    template <class Visit>
    void ForEachBucket(const Bounds& box, Visit visit) const;
    void PairOversized(std::vector<std::pair<int, int>>& found) const;

    std::vector<Bounds> boxes;
    std::vector<bool> looking;
    std::vector<int> oversized;  // walls and the like, cheaper to test always than to enter in every cell

    // A box's number in each of its buckets. A bucket holds a box once, and those that look around first.
    struct Entry {
        std::uint32_t index : 31;
        std::uint32_t looksAround : 1;
    };
    struct Filing {
        std::uint32_t box : 31;
        std::uint32_t looksAround : 1;
        std::uint32_t bucket;
    };

    std::vector<int> bucketStarts;  // into `entries`, with one more at the end
    std::vector<Entry> entries;
    std::vector<Bounds> filed;         // the box of each entry, so that a pass reads the boxes it tests in a row
    std::vector<Filing> filings;       // what goes into which bucket, in the order of the boxes
    std::vector<uint32_t> lastSeenBy;  // for each box, the query that last met it
    std::vector<int> pairStarts;       // for each box, where its pairs go while they are sorted
    std::vector<std::pair<int, int>> unsorted;
    size_t bucketCount = 1;
    // Where the last build found the boxes that fit the grid, in world units, and the cells of that area, which this
    // build gives a bucket each; with a width of 0, the cells are hashed instead.
    float lowX = 0, lowZ = 0, highX = -1, highZ = -1;
    int windowX = 0, windowZ = 0, windowWidth = 0, windowHeight = 0;
    uint32_t queryCount = 0;
    bool gridIsBuilt = false;
};
