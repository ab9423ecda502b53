// The root of the designers' configuration, read from Data/GameInfo and reached through GameInfo(). Only
// `energyInfo.maxEnergy` changes at run time, so pointers into it stay good for the life of the process.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/config/BoostInfo.h"
#include "data/config/GlobalPrizeInfo.h"
#include "data/config/Info_Player.h"
#include "data/config/League.h"
#include "data/config/ShopInfo.h"
#include "data/config/Zorv_IAchievementInfo.h"
#include "data/config/Zorv_IConsumableItemInfo.h"
#include "data/config/Zorv_IDailyRewardInfo.h"
#include "data/config/Zorv_IEnergyInfo.h"
#include "data/config/Zorv_IGameFunctionInfo.h"
#include "data/config/Zorv_IPetInfo.h"
#include "data/config/Zorv_IShipInfo.h"
#include "data/config/Zorv_MissionInfo.h"
#include "data/config/Zorv_VideoAdInfo.h"

struct Zorv_GameInfomation {
    static constexpr bool kAmountsOnly = true;
    Info_Player player;
    std::vector<Zorv_IShipInfo> listShipInfo;
    BoostInfo boostInfo;
    std::vector<Zorv_IAchievementInfo> listAchievementInfo;
    Zorv_MissionInfo missionInfo;
    std::vector<Zorv_IItemInfo> listItemInfo;
    Zorv_IEnergyInfo energyInfo;
    Zorv_IDailyRewardInfo dailyRewardInfo;
    Zorv_IEnergyShopInfo energyShopInfo;
    Zorv_IMineralShopInfo mineralShopInfo;
    Zorv_IDiamondShopInfo diamondShopInfo;
    Zorv_VideoAdInfo videoAdInfo;
    DataLeagueList leagueInfo;
    LeaderboardGlobalPrizeInfo endlessPrizeInfo;
    int energyCostWhenPlayGame = 0;
    std::vector<int> changeNamePrices;  // Diamonds, by renames done; the last entry serves all later ones.
    int intertitialStartAt = 3;         // Battles before the first interstitial advert.
    int intertitialShowAgainAt = 1;     // Battles between two.
    int intertitialMinDelayInSecond = 300;
    CommonSprites commonSprites;
    std::vector<Zorv_IShipAbilityInfo> listShipAbilitiesInfo;
    std::vector<ConsumableItemTypeCanCreate> listItemCanCreateFromRandomEffect;
    std::vector<Zorv_IConsumableItemInfo> listConsumableItemInfo;
    std::vector<Zorv_IGameFunctionInfo> listGameFunctionInfo;
    std::vector<Zorv_IBulletElementInfo> listBulletElementInfo;
    std::vector<Zorv_IBasicAttackInfo> listBasicAttackInfo;
    std::vector<Zorv_IPetTypeInfo> listPetTypeInfo;
    std::vector<PetAbilityTypeCanCreate> listPetAbilityTypeCanCreateWhenCombinePet;  // Unused: pets have their own.
    std::vector<Zorv_IPetAbilityInfo> listPetAbilityInfo;
    std::vector<Zorv_IPetInfo> listPetInfo;
    std::vector<std::int64_t> petExpPerLevel;  // Entry i is the total experience at which a pet leaves level i + 1.
    PriceInfo unlockPetSlotPriceInfo;
    PriceInfo combinePrice;
    std::vector<PriceInfo> fusePrices;  // By the main pet's level, from level 10.
    Zorv_IResourcePetEggInfo normalPetEggInfo;
    Zorv_IResourcePetEggInfo specialPetEggInfo;
    Zorv_IChangeElementBulletShopInfo changeElementBulletShopInfo;

    // Each gives the first match, or null.
    const Zorv_IShipInfo* GetShipInfo(Zorv_IShipInfo::Type type) const;
    const Zorv_IItemInfo* GetItemInfo(Zorv_IItemInfo::NameOfItem name) const;
    const Zorv_IConsumableItemInfo* GetConsumableItemInfo(Zorv_IConsumableItemInfo::Type type) const;
    const Zorv_IGameFunctionInfo* GetGameFunctionInfo(Zorv_IGameFunctionInfo::Type type) const;
    const Zorv_IShipAbilityInfo* GetShipAbilityInfo(Zorv_IShipAbilityInfo::Type type) const;
    const Zorv_IBulletElementInfo* GetBulletElementInfo(Zorv_IBulletElementInfo::Type type) const;
    const Zorv_IBasicAttackInfo* GetBasicAttackInfo(Zorv_IBasicAttackInfo::Type type) const;
    const Zorv_IPetTypeInfo* GetPetTypeInfo(Zorv_IPetTypeInfo::Type type) const;
    const Zorv_IPetAbilityInfo* GetPetAbilityInfo(Zorv_IPetAbilityInfo::Type type) const;
    const Zorv_IPetInfo* GetPetInfo(Zorv_IPetInfo::NameOfPet name) const;
    const Zorv_IAchievementInfo* GetAchievementInfo(int id) const;
    const BoostItemInfo* GetBoostInfo(BoostType type) const;
    const League* GetLeague(League::LeagueType type) const;
    const GlobalPrizeInfo* GetPrizeInfo(GlobalPrize prize) const;

    // The total experience at which a pet leaves `level`; 0 for level 0.
    std::int64_t GetExpForLevel(int level) const;
    // The experience that a pet's level spans.
    std::int64_t GetExpNeededForLevel(int level) const;
    // How far a pet with that total has come inside its level.
    std::int64_t GetExpEarnedOnLevel(int level, std::int64_t currentExp) const;
    const PriceInfo& GetFusePrice(int level) const;
    int GetChangeNamePrice(int renamesDone) const;
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(Zorv_GameInfomation, (),
                      (player, listShipInfo, boostInfo, listAchievementInfo, missionInfo, listItemInfo, energyInfo,
                       dailyRewardInfo, energyShopInfo, mineralShopInfo, diamondShopInfo, videoAdInfo, leagueInfo,
                       endlessPrizeInfo, energyCostWhenPlayGame, changeNamePrices, intertitialStartAt,
                       intertitialShowAgainAt, intertitialMinDelayInSecond, commonSprites, listShipAbilitiesInfo,
                       listItemCanCreateFromRandomEffect, listConsumableItemInfo, listGameFunctionInfo,
                       listBulletElementInfo, listBasicAttackInfo, listPetTypeInfo,
                       listPetAbilityTypeCanCreateWhenCombinePet, listPetAbilityInfo, listPetInfo, petExpPerLevel,
                       unlockPetSlotPriceInfo, combinePrice, fusePrices, normalPetEggInfo, specialPetEggInfo,
                       changeElementBulletShopInfo))

// The one configuration, loaded and checked on first use. Throws when the files are broken.
Zorv_GameInfomation& GameInfo();
