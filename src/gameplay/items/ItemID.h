// The kinds of thing that the ship can pick up.
#pragma once

#include <boost/describe/enum.hpp>

enum class ItemID {
    gold00,
    gold01,
    gold02,
    gold03,
    itemSpeedUp,
    itemDoubleBullet,
    itemMagnet,
    itemDoubleScore,
    itemTreasure,
    itemLevelUp,
    itemFireRateUp,
    itemLaserGun,
    itemSpreadGun,
    itemTripleGun,
    itemPistolGun,
    itemDiamond,
    itemLaserGunRare = 50,
    itemSpreadGunRare,
    itemTripleGunRare,
    itemPistolGunRare,
    itemLaserGunEpic = 100,
    itemSpreadGunEpic,
    itemTripleGunEpic,
    itemPistolGunEpic,
    itemLaserGunLegend = 150,
    itemSpreadGunLegend,
    itemTripleGunLegend,
    itemPistolGunLegend
};
BOOST_DESCRIBE_ENUM(ItemID, gold00, gold01, gold02, gold03, itemSpeedUp, itemDoubleBullet, itemMagnet, itemDoubleScore,
                    itemTreasure, itemLevelUp, itemFireRateUp, itemLaserGun, itemSpreadGun, itemTripleGun,
                    itemPistolGun, itemDiamond, itemLaserGunRare, itemSpreadGunRare, itemTripleGunRare,
                    itemPistolGunRare, itemLaserGunEpic, itemSpreadGunEpic, itemTripleGunEpic, itemPistolGunEpic,
                    itemLaserGunLegend, itemSpreadGunLegend, itemTripleGunLegend, itemPistolGunLegend)

// The coin and the three gems: what pays gold, and what a magnet pulls in.
constexpr bool IsGold(ItemID id) { return id >= ItemID::gold00 && id <= ItemID::gold03; }

// A gun pick-up of any rarity.
constexpr bool IsGun(ItemID id) { return id >= ItemID::itemLaserGun && id != ItemID::itemDiamond; }
