// What each kind of item gives when it is collected: to the ship, the battle's records or the profile.
#pragma once

#include "gameplay/items/ItemID.h"

class PcPlayerControler;

struct ItemRewards {
    // With the item's sound and statistics. `goldBonus` counts only for gold.
    static void Grant(ItemID id, int goldBonus, PcPlayerControler& ship);

    // Ship03 and the double-gold consumable each double the bonus; the product is truncated.
    static int GoldValue(int goldBonus, bool isGoldShip, bool hasDoubleGold, float shipGoldMultiplier);
};
