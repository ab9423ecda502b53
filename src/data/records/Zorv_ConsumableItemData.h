// The stock of consumable power-ups, which the hangar sells and the battle uses.
#pragma once

#include <memory>
#include <vector>

#include "data/config/Zorv_IConsumableItemInfo.h"

struct Zorv_ConsumableItemDetail {
    bool isRandomEffect = false;
    Zorv_IConsumableItemInfo::Type myType = Zorv_IConsumableItemInfo::Type::powerShot;
    int quantity = 0;

    const Zorv_IConsumableItemInfo* myInfo() const;
    // Negative to use some up; callers check the stock first.
    void AddQuantity(int quantityBonus);
};
BOOST_DESCRIBE_STRUCT(Zorv_ConsumableItemDetail, (), (isRandomEffect, myType, quantity))

struct Zorv_ConsumableItemData {
    std::vector<std::shared_ptr<Zorv_ConsumableItemDetail>> listConsumableItemDetail;
    // What the last random-effect purchase gave, apart from the stock.
    std::shared_ptr<Zorv_ConsumableItemDetail> randomEffectItem;

    void InitData() { CheckWhenLogin(); }
    void CheckWhenLogin();
    void AddNewConsumableItem(Zorv_IConsumableItemInfo::Type itemType);
    // Null for a consumable that is not enabled.
    std::shared_ptr<Zorv_ConsumableItemDetail> GetItemDetail(Zorv_IConsumableItemInfo::Type itemType) const;
    // Replaces the random effect, used or not, with a new draw.
    void SetNewRandomEffect();
    static Zorv_IConsumableItemInfo::Type GetRandomEffectType();
};
BOOST_DESCRIBE_STRUCT(Zorv_ConsumableItemData, (), (listConsumableItemDetail, randomEffectItem))
