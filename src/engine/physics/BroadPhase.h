// Finds, among many boxes, the few that overlap a given one: a hashed grid over the ground plane, rebuilt at each
// fixed step in time linear in the number of boxes. Used by the contact system.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Volume.h"

class BroadPhase {
public:
    void Clear();
    // Boxes are numbered from 0 in the order of adding.
    void Add(const Bounds& bounds);
    // Replaces `found` with the numbers of the boxes that overlap `bounds`, each once.
    void Query(const Bounds& bounds, std::vector<int>& found);
    const Bounds& Box(int number) const { return boxes[number]; }

private:
    void BuildGrid();
    size_t Bucket(int x, int z) const;

    std::vector<Bounds> boxes;
    std::vector<int> oversized;  // walls and the like, cheaper to test always than to enter in every cell
    // A copy of a box in each of its cells, so that a query reads the boxes it tests one after another.
    struct Entry {
        Bounds box;
        int index;
    };

    std::vector<int> bucketStarts;  // into `entries`, with one more at the end
    std::vector<Entry> entries;
    std::vector<uint32_t> lastSeenBy;  // for each box, the query that last met it
    uint32_t queryCount = 0;
    bool gridIsBuilt = false;
};
