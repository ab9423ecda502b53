/*
 * Turns a drop table and a count into items on the field. CreateItems works out the number of
 * picks, gives the first one a chance to be a diamond and rolls the others against the weights.
 * CreateItem then spawns, installs and runs each item. The remote values are read in OnWake, and
 * diamondDropped is held against their cap.
 */
#include "gameplay/items/ItemManager.h"

#include "core/Constant.h"
#include "core/analytics/FirebaseInit.h"
#include "data/Lookup.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "gameplay/items/DropRules.h"
#include "gameplay/items/ItemControler.h"

REGISTER_COMPONENT(ItemManager, FIELDS(itemGold01, itemGold02, itemGold03, itemGold04, itemDiamond));

void ItemManager::OnWake() {
    RegisterInstance();
    isGoldMove = FirebaseInit::GetBool(FirebaseRemoteConfigKey::kGoldMove);
    goldDropMultiplier = FirebaseInit::GetFloat(FirebaseRemoteConfigKey::kGoldDropMultiplier);
    maxDiamondDropPerSession = FirebaseInit::GetInt(FirebaseRemoteConfigKey::kDiamondMaxPerSession);
    diamondDropRate = FirebaseInit::GetFloat(FirebaseRemoteConfigKey::kDiamondDropRate);
}

void ItemManager::CreateItems(const std::vector<ItemTypeDrop>& table, int count, Vec3 position) {
    if (count <= 0 || table.empty()) return;
    const int picks = DropRules::PickCount(count, goldDropMultiplier, Random::Value());
    const float totalWeight = DropRules::TotalWeight(table);
    const Vec3 ground{position.x, 0, position.z};

    bool hasDroppedOther = false;
    for (int pick = 0; pick < picks; ++pick) {
        // Only the first pick can be a diamond, which takes that pick's place and leaves
        // hasDroppedOther unset.
        if (pick == 0 && RollsDiamond(table)) {
            ++diamondDropped;
            CreateItem(itemDiamond, picks, ground);
            continue;
        }
        const Template item = DropRules::ItemAtWeight(table, Random::Range(0.0f, totalWeight));
        // The flag is touched only by items that are not gold: the first one passes and sets it,
        // later ones are discarded without a new roll. Picks of gold, gun, magnet and gold thus
        // yield three items, still launched at level 4.
        if (item && (CountsAsGold(item) || !std::exchange(hasDroppedOther, true))) CreateItem(item, picks, ground);
    }
}

void ItemManager::CreateItem(Template item, int launchLevel, Vec3 position) {
    if (!item) return;
    auto& controller = Pools::Get(Constant::poolNameItem).Spawn(item, position).Require<ItemControler>();
    const bool bounces = isGoldMove && (IsGold(controller.id) || controller.id == ItemID::itemDiamond);
    controller.Install(DropRules::LaunchVelocity(launchLevel, bounces), colliderNeedToCheck, bounces);
    controller.Run();
}

bool ItemManager::CountsAsGold(Template item) const {
    return item == itemGold01 || item == itemGold02 || item == itemGold03 || item == itemGold04;
}

// A diamond row only has to be present; its weight plays no part. The random number is drawn last,
// once the cap and the table allow a diamond.
bool ItemManager::RollsDiamond(const std::vector<ItemTypeDrop>& table) const {
    return diamondDropped < maxDiamondDropPerSession && FindEntry(table, &ItemTypeDrop::item, itemDiamond) &&
           diamondDropRate >= Random::Value();
}
