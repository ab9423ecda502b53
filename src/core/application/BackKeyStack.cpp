#include "core/application/BackKeyStack.h"

#include <algorithm>

void BackKeyStack::Push(Callback<> handler) {
    DropOrphans();
    handlers.push_back(std::move(handler));
}

void BackKeyStack::Remove(const Callback<>& handler) {
    DropOrphans();
    // A handler whose owner has gone is not equal to the empty one, and so never costs another screen its entry.
    if (handler == Callback<>{}) {
        if (!handlers.empty()) handlers.pop_back();
    } else if (const auto entry = std::ranges::find(handlers, handler); entry != handlers.end()) {
        handlers.erase(entry);
    }
}

void BackKeyStack::SetBlocked(const Trackable* blocker, bool blocked) {
    std::erase(blockers, blocker);
    if (blocked) blockers.emplace_back(blocker);
}

bool BackKeyStack::Press() {
    DropOrphans();
    if (handlers.empty() || !blockers.empty()) return false;
    const Callback<> top = handlers.back();
    // It may have removed itself or pushed another before it failed.
    if (!top()) Remove(top);
    return true;
}

void BackKeyStack::DropOrphans() {
    std::erase_if(handlers, [](const Callback<>& handler) { return !handler; });
    std::erase(blockers, nullptr);
}
