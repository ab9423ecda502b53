// The shape of every reward. Missions keep theirs in the save file.
#pragma once

#include "data/config/Zorv_IItemInfo.h"

struct Zorv_RewardDetail {
    static constexpr bool kAmountsOnly = true;
    Zorv_IItemInfo::NameOfItem nameOfItemReward = Zorv_IItemInfo::NameOfItem::Mineral;
    int quantity = 0;

    // Grants it to the current profile.
    void RecieveReward() const;
    // The item's name and icon; null for an item that is not configured.
    const Zorv_IItemInfo* myInfo() const;
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(Zorv_RewardDetail, (), (nameOfItemReward, quantity))
