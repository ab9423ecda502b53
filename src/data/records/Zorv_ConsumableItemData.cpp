/*
 * Tops up a saved stock from the configuration: CheckWhenLogin walks the configured items and adds
 * an entry for an enabled type that the stock lacks. GetItemDetail hands out the shared entry
 * itself, so a change of quantity made through it is a change to the stock. The random effect
 * lives in its own pointer and does not touch the list.
 */
#include "data/records/Zorv_ConsumableItemData.h"

#include "data/Arithmetic.h"
#include "data/Lookup.h"
#include "data/config/Zorv_GameInfomation.h"

const Zorv_IConsumableItemInfo* Zorv_ConsumableItemDetail::myInfo() const {
    return GameInfo().GetConsumableItemInfo(myType);
}

void Zorv_ConsumableItemDetail::AddQuantity(int quantityBonus) { quantity = ClampedSum(quantity, quantityBonus); }

void Zorv_ConsumableItemData::CheckWhenLogin() {
    for (const Zorv_IConsumableItemInfo& info : GameInfo().listConsumableItemInfo) {
        // Entries already present keep their quantity. A type enabled later joins at the next
        // check with a quantity of 0.
        if (info.canEnable && !FindEntry(listConsumableItemDetail, &Zorv_ConsumableItemDetail::myType, info.myType))
            AddNewConsumableItem(info.myType);
    }
}

void Zorv_ConsumableItemData::AddNewConsumableItem(Zorv_IConsumableItemInfo::Type itemType) {
    listConsumableItemDetail.push_back(
        std::make_shared<Zorv_ConsumableItemDetail>(Zorv_ConsumableItemDetail{.myType = itemType}));
}

std::shared_ptr<Zorv_ConsumableItemDetail> Zorv_ConsumableItemData::GetItemDetail(
    Zorv_IConsumableItemInfo::Type itemType) const {
    const auto* found =
        LookUp(listConsumableItemDetail, "listConsumableItemDetail", &Zorv_ConsumableItemDetail::myType, itemType);
    return found ? *found : nullptr;
}

void Zorv_ConsumableItemData::SetNewRandomEffect() {
    randomEffectItem = std::make_shared<Zorv_ConsumableItemDetail>(
        Zorv_ConsumableItemDetail{.isRandomEffect = true, .myType = GetRandomEffectType(), .quantity = 1});
}

Zorv_IConsumableItemInfo::Type Zorv_ConsumableItemData::GetRandomEffectType() {
    const auto& pool = GameInfo().listItemCanCreateFromRandomEffect;
    // With an empty pool there is nothing to draw from, so a fixed type keeps SetNewRandomEffect
    // working.
    if (ReportIfEmpty(pool, "listItemCanCreateFromRandomEffect")) return Zorv_IConsumableItemInfo::Type::superHyperDash;
    return DrawWeighted(pool).itemType;
}
