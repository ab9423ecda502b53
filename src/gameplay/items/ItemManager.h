// Turns drop tables into items launched from the pool "Items". Enemies, crates, bosses and throwing pets call it.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "gameplay/field/MyCollider2D.h"
#include "gameplay/items/ItemTypeDrop.h"

class ItemManager : public Component, public Singleton<ItemManager> {
    COMPONENT(ItemManager, Component)

public:
    // Null outside a battle.
    static ItemManager* GetInstance() { return Instance(); }

    // Drops about `count` picks from the ground below the position: any amount of gold, but one other item at most.
    void CreateItems(const std::vector<ItemTypeDrop>& table, int count, Vec3 position);
    void CreateItem(const std::vector<ItemTypeDrop>& table, Vec3 position) { CreateItems(table, 1, position); }
    // The launch level is the size of the drop that the item belongs to: larger drops scatter wider.
    void CreateItem(Template item, int launchLevel, Vec3 position);

    void OnWake() override;

    // The rectangles that collect and attract items: the ship's, its magnet aura's and its permanent magnet's.
    std::vector<Handle<MyCollider2D>> colliderNeedToCheck;
    int diamondDropped = 0;

    // Remote values.
    bool isGoldMove = false;
    float goldDropMultiplier = 1;
    float diamondDropRate = 0;
    int maxDiamondDropPerSession = 0;

private:
    bool CountsAsGold(Template item) const;
    bool RollsDiamond(const std::vector<ItemTypeDrop>& table) const;

    Template itemGold01, itemGold02, itemGold03, itemGold04;
    Template itemDiamond;
};
