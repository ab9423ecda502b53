// What the four shops sell.
#pragma once

#include <string>
#include <vector>

#include "data/config/PriceInfo.h"
#include "data/config/Zorv_IBulletElementInfo.h"
#include "data/config/Zorv_RewardDetail.h"

// A pack of gold or energy.
struct ResourcePackInfo {
    PriceInfo priceInfo;
    // What the buyer receives. Its quantity is separate from the value in priceInfo, which is the
    // cost.
    Zorv_RewardDetail item;
};
BOOST_DESCRIBE_STRUCT(ResourcePackInfo, (), (priceInfo, item))
using Zorv_EnergyShop_Item_Info = ResourcePackInfo;
using Zorv_MineralShop_Item_Info = ResourcePackInfo;

// Serves both the energy and the gold shop. The two names below are aliases of one type, so
// overloads cannot tell them apart, and a field added here appears in both.
struct ResourceShopInfo {
    std::vector<ResourcePackInfo> listItemInShop;
};
BOOST_DESCRIBE_STRUCT(ResourceShopInfo, (), (listItemInShop))
using Zorv_IEnergyShopInfo = ResourceShopInfo;
using Zorv_IMineralShopInfo = ResourceShopInfo;

// A pack of diamonds, sold through the store.
struct Zorv_DiamondShop_Item_Info {
    static constexpr bool kAmountsOnly = true;
    std::string productId;
    int value = 0;
    int bonus = 0;
    // Real money, hence a plain number: the currencies of PriceInfo are only gold and diamonds.
    float priceInUsd = 0;
};
BOOST_DESCRIBE_STRUCT(Zorv_DiamondShop_Item_Info, (), (productId, value, bonus, priceInUsd))

struct Zorv_IDiamondShopInfo {
    std::vector<Zorv_DiamondShop_Item_Info> listItemInShop;
};
BOOST_DESCRIBE_STRUCT(Zorv_IDiamondShopInfo, (), (listItemInShop))

struct Zorv_ChangeElementBullet_Item_Info {
    PriceInfo priceInfo;
    Zorv_IBulletElementInfo::Type bulletElementType = Zorv_IBulletElementInfo::Type::neutral;
};
// A member missing from this list is invisible to code that walks the description, so a new field
// has to be added here too.
BOOST_DESCRIBE_STRUCT(Zorv_ChangeElementBullet_Item_Info, (), (priceInfo, bulletElementType))

struct Zorv_IChangeElementBulletShopInfo {
    std::vector<Zorv_ChangeElementBullet_Item_Info> listItemInShop;
};
BOOST_DESCRIBE_STRUCT(Zorv_IChangeElementBulletShopInfo, (), (listItemInShop))
