// Boosts lengthen a power-up for every ship. Berserk is the pick-up guns, Vehicle the hyper dash.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

BOOST_DEFINE_ENUM_CLASS(BoostType, Magnet, DoubleScore, Berserk, Vehicle)

struct BoostItemInfo {
    static constexpr bool kAmountsOnly = true;
    BoostType type = BoostType::Magnet;
    Sprite icon;
    std::string boostName;
    std::string boostDescription;
    std::vector<int> upgradePrices;  // Gold, by current level; entry 0 is never charged. Its length is the top level.
    std::vector<float> boostValues;  // Extra duration as a fraction, by level - 1.

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(BoostItemInfo, (), (type, icon, boostName, boostDescription, upgradePrices, boostValues))

struct BoostInfo {
    std::vector<BoostItemInfo> boostInfos;
};
BOOST_DESCRIBE_STRUCT(BoostInfo, (), (boostInfos))
