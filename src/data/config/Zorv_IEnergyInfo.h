// The settings behind Zorv_EnergyData.
#pragma once

#include <boost/describe.hpp>

struct Zorv_IEnergyInfo {
    static constexpr bool kAmountsOnly = true;
    int refillPrice = 30;         // Diamonds.
    int maxEnergy = 0;            // The remote value "max_energy" replaces it at run time.
    int timeForRegen1Energy = 0;  // Seconds.

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(Zorv_IEnergyInfo, (), (refillPrice, maxEnergy, timeForRegen1Energy))
