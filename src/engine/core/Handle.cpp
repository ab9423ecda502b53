#include "engine/core/Handle.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// Slots are added a line of counters at a time, each line for items of one span. Brief items take the vacant slots of
// their lines in turn around them, so that items made one after another, as a pass will meet them, have their lives
// side by side; the lines for them are doubled whenever half their slots are taken, so a vacant one is found soon.
// Which slots are taken is a bit for each, so that freeing an item reads a few bytes that stay near.
constexpr std::uint32_t kSlotsPerLine = 16;

struct SlotTable {
    void AddLine(Trackable::Span span) {
        const auto first = static_cast<std::uint32_t>(lives.size());
        lives.resize(first + kSlotsPerLine, 0);
        existences.resize(first + kSlotsPerLine, 0);
        isTaken.resize(lives.size(), false);
        lineIsBrief.push_back(span == Trackable::Span::Brief);
        if (span == Trackable::Span::Brief) {
            briefLines.push_back(first / kSlotsPerLine);
            ringVacant += kSlotsPerLine;
            return;
        }
        // Taken from the back, so the lowest first.
        for (std::uint32_t i = 0; i < kSlotsPerLine; ++i) vacant.push_back(first + kSlotsPerLine - 1 - i);
    }

    // The slot at that place of the ring of brief slots, which runs through their lines in the order of adding.
    std::uint32_t RingSlot(std::size_t place) const {
        return briefLines[place / kSlotsPerLine] * kSlotsPerLine + static_cast<std::uint32_t>(place % kSlotsPerLine);
    }

    std::uint32_t TakeBrief() {
        const std::size_t ringSize = briefLines.size() * kSlotsPerLine;
        if (2 * ringVacant <= ringSize) {
            const std::size_t lines = std::max<std::size_t>(briefLines.size(), 1);
            for (std::size_t i = 0; i < lines; ++i) AddLine(Trackable::Span::Brief);
        }
        while (isTaken[RingSlot(ringNext)]) ringNext = (ringNext + 1) % (briefLines.size() * kSlotsPerLine);
        const std::uint32_t slot = RingSlot(ringNext);
        isTaken[slot] = true;
        --ringVacant;
        return slot;
    }

    std::vector<std::uint32_t> lives, existences;
    std::vector<bool> lineIsBrief;
    std::vector<std::uint32_t> vacant;      // Of lasting items.
    std::vector<std::uint32_t> briefLines;  // The lines of brief items, in the order of the ring.
    std::vector<bool> isTaken;              // By slot, for brief items.
    std::size_t ringVacant = 0, ringNext = 0;
};

// Never destroyed: static objects hold handles until the very end of the process.
SlotTable& Slots() {
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

Trackable::Trackable(Span span) {
    SlotTable& table = Slots();
    if (span == Span::Brief) {
        slot = table.TakeBrief();
    } else {
        if (table.vacant.empty()) table.AddLine(span);
        slot = table.vacant.back();
        table.vacant.pop_back();
    }
    counters[0] = table.lives.data();
    counters[1] = table.existences.data();
    generation = counters[0][slot];
}

Trackable::~Trackable() {
    Expire();
    SlotTable& table = Slots();
    if (table.lineIsBrief[slot / kSlotsPerLine]) {
        table.isTaken[slot] = false;
        ++table.ringVacant;
    } else {
        table.vacant.push_back(slot);
    }
}

void ThrowAbsentHandle() {
    throw std::logic_error("used a reference that is unset or whose object is destroyed or despawned");
}
