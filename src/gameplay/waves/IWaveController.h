// Whatever a wave pattern can place. The pattern makes it inactive and calls Install; when its turn comes, the pattern
// sets OnFinished, places and activates it, and calls Run. Implemented by a component on the template's root.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/core/ForOneLife.h"

class IWaveController {
public:
    virtual ~IWaveController() = default;

    virtual void Install(int hpLevel, int atkLevel) = 0;
    virtual void Run() = 0;
    // The pool that waves take this kind from: "Monsters", "Bosses", "MiniBoss", "Waves", "Items" or "Meteors". Empty
    // for a kind that is made anew each time.
    virtual std::string_view PoolName() const = 0;

    // Raised once, when it leaves play, if it was set in this life: a later life ends no earlier runner's wave.
    ForOneLife<Callback<IWaveController*>, IWaveController> OnFinished{this};

protected:
    void RaiseFinished() { OnFinished.Take()(this); }
};
