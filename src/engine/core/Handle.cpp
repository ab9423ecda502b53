#include "engine/core/Handle.h"

#include <stdexcept>
#include <vector>

namespace {

struct SlotTable {
    std::vector<std::uint32_t> lives, existences;
    std::vector<std::uint32_t> vacant;
};

// Never destroyed: static objects hold handles until the very end of the process.
SlotTable& Slots() {
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

Trackable::Trackable() {
    SlotTable& table = Slots();
    if (table.vacant.empty()) {
        slot = static_cast<std::uint32_t>(table.lives.size());
        table.lives.push_back(0);
        table.existences.push_back(0);
        counters[0] = table.lives.data();
        counters[1] = table.existences.data();
    } else {
        slot = table.vacant.back();
        table.vacant.pop_back();
    }
    generation = counters[0][slot];
}

Trackable::~Trackable() {
    Expire();
    Slots().vacant.push_back(slot);
}

void ThrowAbsentHandle() {
    throw std::logic_error("used a reference that is unset or whose object is destroyed or despawned");
}
