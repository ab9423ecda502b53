// A ship ability as the ability screen sells it.
#pragma once

#include <string>
#include <vector>

#include "data/config/PriceInfo.h"
#include "engine/render/Sprite.h"

// Separates what is common to an ability from what differs by ship. The first struct has the
// texts, the level limit and the price of each step; the second gives one ship's numbers for the
// same ability. The Type value links the two, so a ship lists its own details without repeating
// names or prices.
struct Zorv_IShipAbilityInfo {
    static constexpr bool kAmountsOnly = true;
    enum class Type {
        criticalBooster,
        doubleScoreBooster,
        dualGunBooster,
        finalDashBooster,
        jewelDropBooster,
        hyperDashBooster,
        magnetBooster,
        petPowerBooster,
        powerShotBooster,
        powerShotInventoryBooster,
        slowBooster,
        spiritLifeBooster,
        spiritPowerBooster
    };
    // A new ability has to be added here too, or Boost.Describe will not know its name.
    BOOST_DESCRIBE_NESTED_ENUM(Type, criticalBooster, doubleScoreBooster, dualGunBooster, finalDashBooster,
                               jewelDropBooster, hyperDashBooster, magnetBooster, petPowerBooster, powerShotBooster,
                               powerShotInventoryBooster, slowBooster, spiritLifeBooster, spiritPowerBooster)

    Type shipAbilityType = Type::criticalBooster;
    Sprite myAvatar;
    std::string myName;
    std::string myDescription;
    // Seconds unless replaced, so an ability measured in something else must set its own unit.
    std::string valueUnit = "s";
    int maxLevel = 0;
    // Level 0 is the start: entry 0 buys level 1, and a maxLevel of 5 needs entries 0 to 4.
    std::vector<PriceInfo> upgradePrices;  // Entry n buys level n + 1.

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(Zorv_IShipAbilityInfo, (),
                      (shipAbilityType, myAvatar, myName, myDescription, valueUnit, maxLevel, upgradePrices))

// What an ability is worth on one ship.
struct Zorv_ShipAbilityLevelDetail {
    // Defaults to a real ability, so an unset row passes for criticalBooster.
    Zorv_IShipAbilityInfo::Type shipAbilityType = Zorv_IShipAbilityInfo::Type::criticalBooster;
    float baseValue = 0;
    float additionalValue = 0;
};
BOOST_DESCRIBE_STRUCT(Zorv_ShipAbilityLevelDetail, (), (shipAbilityType, baseValue, additionalValue))
