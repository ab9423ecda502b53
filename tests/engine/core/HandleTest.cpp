// A handle reads as absent exactly when its target is gone, however targets of either span are made and freed, and
// however often their slots are taken again.
#include "engine/core/Handle.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <memory>
#include <random>
#include <vector>

namespace {

class Item : public Trackable {
public:
    explicit Item(Span span) : Trackable(span) {}
};

TEST(Handle, ReadsAsAbsentExactlyWhenItsTargetIsGone) {
    std::mt19937 random(7);
    std::vector<std::unique_ptr<Item>> live;
    std::vector<Handle<Item>> toLive, toGone;
    // The number alive wanders between a few and some thousands, so that slots are added, and taken again in turn.
    for (int step = 0; step < 50000; ++step) {
        const std::size_t wanted = step / 10000 % 2 == 0 ? 3000 : 20;
        if (live.size() < wanted ? random() % 4 != 0 : random() % 4 == 0) {
            live.push_back(
                std::make_unique<Item>(random() % 3 == 0 ? Trackable::Span::Lasting : Trackable::Span::Brief));
            toLive.emplace_back(live.back().get());
        } else if (!live.empty()) {
            const std::size_t gone = random() % live.size();
            toGone.push_back(toLive[gone]);
            std::swap(live[gone], live.back());
            std::swap(toLive[gone], toLive.back());
            live.pop_back();
            toLive.pop_back();
        }
        // Two live items given one slot would each end the other's handles when freed.
        if (step % 1000 == 0) {
            for (std::size_t i = 0; i < live.size(); ++i) ASSERT_EQ(toLive[i].Get(), live[i].get()) << step;
        }
    }
    for (std::size_t i = 0; i < live.size(); ++i) ASSERT_EQ(toLive[i].Get(), live[i].get()) << i;
    for (const Handle<Item>& handle : toGone) ASSERT_EQ(handle.Get(), nullptr);
}

}  // namespace
