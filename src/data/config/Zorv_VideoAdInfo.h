// For each rewarded-video offer: what one video pays, how many pay in a day, and the seconds between two.
#pragma once

#include <boost/describe.hpp>

struct Zorv_VideoAdInfo {
    static constexpr bool kAmountsOnly = true;
    int freeMineralAmount = 0;
    int maxFreeMineralPerDay = 0;
    int freeMineralDelay = 0;
    int freeDiamondAmount = 0;
    int maxFreeDiamondPerDay = 0;
    int freeDiamondDelay = 0;
    int freeEnergyAmount = 0;
    int maxFreeEnergyPerDay = 0;
    int freeEnergyDelay = 0;
};
BOOST_DESCRIBE_STRUCT(Zorv_VideoAdInfo, (),
                      (freeMineralAmount, maxFreeMineralPerDay, freeMineralDelay, freeDiamondAmount,
                       maxFreeDiamondPerDay, freeDiamondDelay, freeEnergyAmount, maxFreeEnergyPerDay, freeEnergyDelay))
