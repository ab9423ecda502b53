// The handlers of the back key, of which only the top one is called. Screens reach it through ApplicationManager.
#pragma once

#include <vector>

#include "engine/core/Callback.h"

class BackKeyStack {
public:
    void Push(Callback<> handler);
    // The oldest equal entry; the top one for an empty handler.
    void Remove(const Callback<>& handler);
    void Clear() { handlers.clear(); }
    void SetBlocked(const Trackable* blocker, bool blocked);

    // False when it is blocked or empty. A handler that throws is dropped.
    bool Press();

private:
    void DropOrphans();

    std::vector<Callback<>> handlers;
    std::vector<Handle<const Trackable>> blockers;
};
