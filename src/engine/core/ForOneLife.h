// A value that the object holding it keeps for one life. Set during one, it reads as empty once the holder has been
// despawned or destroyed: for what a caller hands a pooled object for the life that it starts, such as the call for
// its end. The holder names itself:
//     ForOneLife<Callback<>, Rocket> onLanded{this};
#pragma once

#include <utility>

#include "engine/core/Handle.h"

template <class T, class Holder>
class ForOneLife {
public:
    explicit ForOneLife(const Holder* holder) : holder(holder) {}
    // The holder is the object around it, so a copy would speak for another.
    ForOneLife(const ForOneLife&) = delete;
    ForOneLife& operator=(const ForOneLife&) = delete;

    ForOneLife& operator=(T newValue) {
        value = std::move(newValue);
        life = Handle<const Trackable>::ThisLife(dynamic_cast<const Trackable*>(holder));
        return *this;
    }

    // The value set in this life, leaving it empty.
    T Take() {
        T taken = std::exchange(value, T{});
        return life ? std::move(taken) : T{};
    }

private:
    const Holder* holder;
    Handle<const Trackable> life;
    T value{};
};
