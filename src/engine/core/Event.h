// A list of callbacks raised together. Subscriptions go with their owners, so there is no need to remove one on
// destruction:  changed.Add({this, &Header::Refresh});
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"

template <class... Args>
class Event {
public:
    // Adding the same owner and operation again replaces the earlier subscription.
    void Add(Callback<Args...> callback) {
        Remove(callback);
        callbacks->push_back(std::move(callback));
    }

    void Remove(const Callback<Args...>& callback) {
        auto kept = std::make_shared<List>();
        if (callbacks) {
            std::ranges::copy_if(*callbacks, std::back_inserter(*kept),
                                 [&](const auto& other) { return other && !(other == callback); });
        }
        callbacks = std::move(kept);
    }

    void Clear() { callbacks.reset(); }

    // Calls those who were subscribed when the raising began. They may change the list or destroy the event.
    void operator()(Args... args) const {
        const std::shared_ptr<List> raised = callbacks;
        if (!raised) return;
        for (const auto& callback : *raised) callback(args...);
    }

private:
    using List = std::vector<Callback<Args...>>;
    std::shared_ptr<List> callbacks;
};
