// What the configuration needs to know of the component on a wave pattern's template, in order to check a mode's rules.
#pragma once

#include "data/config/CombatTypes.h"

struct IWavePattern {
    virtual ~IWavePattern() = default;

    WaveType type = WaveType::Zombie;
};
