// The level of each boost. The boost screen raises them and the ship reads them when it is installed.
#pragma once

#include <vector>

#include "data/config/BoostInfo.h"

struct BoostItemData {
    BoostType type = BoostType::Magnet;
    int level = 1;

    const BoostItemInfo* info() const;
    bool isLevelMaxed() const;
    // Gold for the next level; only while there is one.
    int upgradePrice() const { return info()->upgradePrices.at(level); }
    float boostValue() const { return info()->boostValues.at(level - 1); }
};
BOOST_DESCRIBE_STRUCT(BoostItemData, (), (type, level))

struct BoostData {
    std::vector<BoostItemData> boostItemDatas;

    void InitData() { CheckWhenLogin(); }
    // Appends the boosts that the configuration has gained.
    void CheckWhenLogin();
    BoostItemData* GetBoost(BoostType type);
};
BOOST_DESCRIBE_STRUCT(BoostData, (), (boostItemDatas))
