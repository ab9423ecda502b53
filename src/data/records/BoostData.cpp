/*
 * Links saved boost levels to the configuration, which holds their prices and values.
 */
#include "data/records/BoostData.h"

#include "data/Lookup.h"
#include "data/config/Zorv_GameInfomation.h"

const BoostItemInfo* BoostItemData::info() const { return GameInfo().GetBoostInfo(type); }

// With five prices, level 4 can still read entry 4; level 5 has none left.
bool BoostItemData::isLevelMaxed() const { return level >= std::ssize(info()->upgradePrices); }

void BoostData::CheckWhenLogin() {
    for (const BoostItemInfo& info : GameInfo().boostInfo.boostInfos) {
        // Boosts already saved keep their level.
        if (!GetBoost(info.type)) boostItemDatas.push_back({.type = info.type});
    }
}

// Points into the vector, so an append can invalidate it.
BoostItemData* BoostData::GetBoost(BoostType type) { return FindEntry(boostItemDatas, &BoostItemData::type, type); }
