// A power-up that is bought in the hangar and used up in a battle.
#pragma once

#include <string>

#include "data/config/PriceInfo.h"

struct Zorv_IConsumableItemInfo {
    enum class Type {
        powerShot,
        superHyperDash,
        finalDash,
        x2ExpToPet,
        slowWave,
        x2ItemDropRate,
        x2HighCoinsDropRate,
        doubleMineral,
        randomEffect
    };
    BOOST_DESCRIBE_NESTED_ENUM(Type, powerShot, superHyperDash, finalDash, x2ExpToPet, slowWave, x2ItemDropRate,
                               x2HighCoinsDropRate, doubleMineral, randomEffect)

    Type myType = Type::powerShot;
    std::string myName;
    std::string myDescription;
    bool canEnable = false;  // Only an enabled consumable has a stock entry.
    PriceInfo priceInfo;
};
BOOST_DESCRIBE_STRUCT(Zorv_IConsumableItemInfo, (), (myType, myName, myDescription, canEnable, priceInfo))

// A row of the random effect's pool.
struct ConsumableItemTypeCanCreate {
    Zorv_IConsumableItemInfo::Type itemType = Zorv_IConsumableItemInfo::Type::powerShot;
    float weight = 0;
};
BOOST_DESCRIBE_STRUCT(ConsumableItemTypeCanCreate, (), (itemType, weight))
