// What the next level of a ship ability costs, for the ability screens and the hangar's badge.
#pragma once

#include "data/records/Zorv_ShipData.h"

// Nothing at the top level.
inline PriceInfo UpgradePriceOf(const Zorv_ShipAbilityDetail& ability) {
    return ability.isMaxLevel() ? PriceInfo{} : ability.myInfo()->upgradePrices.at(ability.level);
}

inline bool CanAffordUpgrade(const Zorv_ShipAbilityDetail& ability) {
    return !ability.isMaxLevel() && UpgradePriceOf(ability).IsEnoughCash();
}
