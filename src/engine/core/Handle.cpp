#include "engine/core/Handle.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// Slots are added a line of counters at a time, each line for items of one span. Brief items take the vacant slots of
// their lines in turn around them, so that items made one after another, as a pass will meet them, have their lives
// side by side; the lines for them are doubled whenever half their slots are taken, so a vacant one is found soon.
constexpr std::uint32_t kSlotsPerLine = 16;

struct BriefSlot {
    std::uint32_t slot;
    bool isTaken = false;
};

struct SlotTable {
    void AddLine(Trackable::Span span) {
        const auto first = static_cast<std::uint32_t>(lives.size());
        lives.resize(first + kSlotsPerLine, 0);
        existences.resize(first + kSlotsPerLine, 0);
        lineIsBrief.push_back(span == Trackable::Span::Brief);
        ringPlaces.resize(lives.size(), 0);
        for (std::uint32_t i = 0; i < kSlotsPerLine; ++i) {
            if (span == Trackable::Span::Lasting) {
                // Taken from the back, so the lowest first.
                vacant.push_back(first + kSlotsPerLine - 1 - i);
            } else {
                ringPlaces[first + i] = static_cast<std::uint32_t>(ring.size());
                ring.push_back({first + i});
                ++ringVacant;
            }
        }
    }

    std::uint32_t TakeBrief() {
        if (2 * ringVacant <= ring.size()) {
            const std::size_t lines = std::max<std::size_t>(ring.size() / kSlotsPerLine, 1);
            for (std::size_t i = 0; i < lines; ++i) AddLine(Trackable::Span::Brief);
        }
        while (ring[ringNext].isTaken) ringNext = (ringNext + 1) % ring.size();
        ring[ringNext].isTaken = true;
        --ringVacant;
        return ring[ringNext].slot;
    }

    std::vector<std::uint32_t> lives, existences;
    std::vector<bool> lineIsBrief;
    std::vector<std::uint32_t> vacant;      // Of lasting items.
    std::vector<BriefSlot> ring;            // Of brief items.
    std::vector<std::uint32_t> ringPlaces;  // By slot.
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
        table.ring[table.ringPlaces[slot]].isTaken = false;
        ++table.ringVacant;
    } else {
        table.vacant.push_back(slot);
    }
}

void ThrowAbsentHandle() {
    throw std::logic_error("used a reference that is unset or whose object is destroyed or despawned");
}
