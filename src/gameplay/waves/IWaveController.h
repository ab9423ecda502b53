// Whatever a wave pattern can place. The pattern makes it inactive and calls Install; when its turn comes, the pattern
// sets OnFinished, places and activates it, and calls Run. Implemented by a component on the template's root.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Callback.h"

class IWaveController {
public:
    virtual ~IWaveController() = default;

    virtual void Install(int hpLevel, int atkLevel) = 0;
    virtual void Run() = 0;
    // The pool that waves take this kind from: "Monsters", "Bosses", "MiniBoss", "Waves", "Items" or "Meteors". Empty
    // for a kind that is made anew each time.
    virtual std::string_view PoolName() const = 0;

    // Raised once, when it leaves play. Clear it on despawning, or it may end a later wave.
    Callback<IWaveController*> OnFinished;

protected:
    void RaiseFinished() { std::exchange(OnFinished, {})(this); }
};
