// What the game takes for granted about its configuration. The reader runs each record's Validate as it is read, and
// adds the file and line to the complaint.
#include <fmt/core.h>

#include <ranges>
#include <set>
#include <stdexcept>

#include "data/Lookup.h"
#include "data/config/GamePlayModeInfo.h"
#include "data/config/IWavePattern.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/config/Zorv_IParameterInfo.h"
#include "data/records/Zorv_MissionData.h"
#include "engine/data/EnumNames.h"

namespace {

using MissionType = Zorv_MissionInfo::MissionType;

// Pick-ups raise a ship's bullet level by up to this much in a battle.
constexpr int kPickUpLevels = 5;
// The game is balanced for ships whose bullets reach level 50, which statistics and an achievement count.
constexpr int kShipBulletMilestone = 50;
// A boost lengthens a power-up by a fraction of its time, 0.15 for 15 %. Far above 1 it is a percentage by mistake.
constexpr float kLongestBoost = 2;
// Compared for equality, so five packs are refused just as seven are. The complaint spells the
// number out in words and must change with it.
constexpr int kEnergyPacks = 6;
// RequireKeyOrder takes this as its count, so the shop must hold exactly the first five values of
// the element enumeration, in their order.
constexpr int kElementsOnSale = 5;
// Fusion takes a drone from level 10 to 20, so every drone's levels and lists by level run to 20.
constexpr int kPetLevels = 20;
// The sell dialog names this price.
constexpr int kPetSellPrice = 1000;

// A broken rule throws, so a Validate stops at its first complaint and the lines after a check may
// rely on it. The text is an argument and is built even when the rule holds, so it must not read
// through a pointer that the same call tests for null.
void Require(bool holds, std::string_view rule) {
    if (!holds) throw std::invalid_argument(std::string(rule));
}

// A minimum only: longer lists pass. The signed size lets `needed` be 0, as for a player whose
// maxLevel is 1 and who needs no level-up rewards; an empty list then passes.
template <class List>
void RequireEntries(const List& list, int needed, std::string_view name) {
    Require(std::ssize(list) >= needed, fmt::format("{} has {} entries and needs {}", name, list.size(), needed));
}

// An empty pool is refused, since there would be nothing to draw. A weight of 0 passes, so a row
// may stay in the list with no weight.
template <class Pool>
void RequireWeights(const Pool& pool, std::string_view name) {
    RequireEntries(pool, 1, name);
    for (const auto& row : pool) Require(row.weight >= 0, fmt::format("{} has a negative weight", name));
}

// Guards a reference from one table into another: `value` must be the key of some entry of `list`.
// The first match is enough, and duplicates pass.
template <class List, class Key, class Enum>
void RequireListed(const List& list, Key key, Enum value, std::string_view name) {
    Require(FindEntry(list, key, value), fmt::format("{} lacks {}", name, EnumName(value)));
}

// One entry for every value of the key's enumeration.
template <class Entry, class Enum>
void RequireEveryKey(const std::vector<Entry>& list, Enum Entry::*key, std::string_view name) {
    // The loop runs over the enumeration, not the list, so a new enumerator makes the
    // configuration fail until the table has a row for it. Order is free.
    for (const auto& enumerator : kEnumerators<Enum>) RequireListed(list, key, enumerator.value, name);
}

// One entry for each of the first `count` values, in their order, for tables that screens index by value.
template <class Entry, class Enum>
void RequireKeyOrder(const std::vector<Entry>& list, Enum Entry::*key, int count, std::string_view name) {
    // The size comes first, because the loop below indexes the list without a bounds check.
    Require(std::ssize(list) == count, fmt::format("{} needs exactly {} entries", name, count));
    for (int i = 0; i < count; ++i) {
        // The cast needs an enumeration that is numbered from 0 without gaps.
        const auto expected = static_cast<Enum>(i);
        // Entries are counted from 1 in the complaint: if the first two rows are swapped, it names
        // entry 1 and the value that belongs there.
        Require(list[i].*key == expected, fmt::format("entry {} of {} must be {}", i + 1, name, EnumName(expected)));
    }
}

// The value and the braces must agree on Enum, so mixing two enumerations does not compile.
template <class Enum>
bool IsOneOf(Enum value, std::initializer_list<Enum> values) {
    return std::ranges::count(values, value) > 0;
}

// A mission or an achievement of a type that the game never counts could not be completed.
bool IsCounted(MissionType type) {
    using enum MissionType;
    // This names the exceptions, so a newly added type passes as counted until it is listed here.
    return !IsOneOf(type,
                    {None, CollectMetalPart, KillBoss, CollectDoubleGun, KillWholeRow, UsePowerShot, GainX5Bonus});
}

// The same question for achievements, again by exclusion: a type that is not named here passes.
bool IsCounted(Zorv_IAchievementInfo::Type type) {
    using enum Zorv_IAchievementInfo::Type;
    // This compares positions in the enumeration. The block holds ten values,
    // SurviveAfterBeingHypnotized among them, and a type inserted between its ends would be
    // refused too.
    const bool isOfOneBoss = type >= KillOnlyDestroyerBoss && type <= KillRockyBoss;
    return !isOfOneBoss && !IsOneOf(type, {KillWholeRow, Get20xKilling, CantKillFirstBoss, Get5SSSRatingInAGame,
                                           UsePowerShot, NumberOfFriend, none});
}

// Validate uses this to keep such achievements out of the GamePlay category, which is counted in
// battle.
bool IsWonInTheMenus(Zorv_IAchievementInfo::Type type) {
    using enum Zorv_IAchievementInfo::Type;
    return IsOneOf(type, {GetTop10InALeague, GetTop3InALeague, LoginWithFb, RatingApp});
}

// It stops at the first, because looking at a pattern loads it.
bool HasPatternOf(WaveType type, const auto& patterns) {
    // The parameter is generic so that it takes both the plain list and a reversed view of it.
    // Patterns behind the first match are not looked at, so a wrong template there goes
    // unreported.
    return std::ranges::any_of(patterns, [&](Template source) {
        const auto* pattern = source.Get<IWavePattern>();
        Require(pattern, fmt::format("{} is not a wave pattern", source.Path()));
        return pattern->type == type;
    });
}

// Tables looked up by key need a row for every value, in any order, so that a lookup of a listed
// value finds one.
void CheckDisplayTables(const Zorv_GameInfomation& info) {
    RequireEveryKey(info.listItemInfo, &Zorv_IItemInfo::nameOfItem, "listItemInfo");
    RequireEveryKey(info.boostInfo.boostInfos, &BoostItemInfo::type, "boostInfos");
    RequireEveryKey(info.listBulletElementInfo, &Zorv_IBulletElementInfo::myType, "listBulletElementInfo");
    RequireEveryKey(info.listBasicAttackInfo, &Zorv_IBasicAttackInfo::myType, "listBasicAttackInfo");
    RequireEveryKey(info.listPetTypeInfo, &Zorv_IPetTypeInfo::myType, "listPetTypeInfo");
    RequireEveryKey(info.listPetAbilityInfo, &Zorv_IPetAbilityInfo::myType, "listPetAbilityInfo");
    // The count is the size of the whole enumeration, so every league must be there, and at the
    // index equal to its value.
    RequireKeyOrder(info.leagueInfo.list, &League::typeLeague, std::ssize(kEnumerators<League::LeagueType>),
                    "leagueInfo");
}

void CheckShips(const Zorv_GameInfomation& info) {
    // The bool member serves as the key here, so this looks for the first ship whose canEnable is
    // true.
    Require(FindEntry(info.listShipInfo, &Zorv_IShipInfo::canEnable, true), "listShipInfo has no enabled ship");
    for (const Zorv_IShipInfo& ship : info.listShipInfo) {
        for (const Zorv_ShipAbilityLevelDetail& ability : ship.listAbilityLevelDetail) {
            // A ship refers to its abilities by type. This makes sure that GetShipAbilityInfo has
            // an entry for each of them.
            RequireListed(info.listShipAbilitiesInfo, &Zorv_IShipAbilityInfo::shipAbilityType, ability.shipAbilityType,
                          "listShipAbilitiesInfo");
        }
    }
}

// These rules span several tables, so no single pet's Validate could check them.
void CheckPets(const Zorv_GameInfomation& info) {
    // GetExpForLevel reads entry level - 1, so a pet that can reach level 20 needs 20 totals.
    for (const Zorv_IPetInfo& pet : info.listPetInfo)
        RequireEntries(info.petExpPerLevel, pet.maxBulletLevel, "petExpPerLevel");
    // Finds the first neighbours where the left is not below the right. Totals of 100, 250, 250
    // are refused, since level 3 would span no experience.
    Require(std::ranges::adjacent_find(info.petExpPerLevel, std::greater_equal()) == info.petExpPerLevel.end(),
            "petExpPerLevel holds totals, so it must rise");
    // GetFusePrice falls back on the nearest entry, which needs at least one to exist.
    RequireEntries(info.fusePrices, 1, "fusePrices");
    for (const Zorv_IResourcePetEggInfo* egg : {&info.normalPetEggInfo, &info.specialPetEggInfo}) {
        // Called here as well as by the reader, because an egg missing from the files has an empty
        // pool that must be refused.
        egg->Validate();
        for (const NameOfPetCanCreate& row : egg->poolPetCanCreate) {
            RequireListed(info.listPetInfo, &Zorv_IPetInfo::nameOfPet, row.nameOfPet, "listPetInfo");
        }
    }
    // Their values multiply a battle's score or gold, so they are fractions.
    for (const auto type : {Zorv_IPetAbilityInfo::Type::percentScoreBonusWhenUsingFinalDash,
                            Zorv_IPetAbilityInfo::Type::percentGoldBonus}) {
        // A missing skill passes the test below, because CheckDisplayTables has already demanded
        // an entry for every ability.
        const Zorv_IPetAbilityInfo* skill = FindEntry(info.listPetAbilityInfo, &Zorv_IPetAbilityInfo::myType, type);
        // A range of 0.1 to 0.3 passes, and 10 to 30, written as percentages, does not. Equal ends
        // are allowed.
        Require(
            !skill || (skill->rdValue.min > 0 && skill->rdValue.min <= skill->rdValue.max && skill->rdValue.max <= 1),
            fmt::format("the values of the skill {} are fractions, above 0 and at most 1", EnumName(type)));
    }
    const Zorv_IGameFunctionInfo* drones = info.GetGameFunctionInfo(Zorv_IGameFunctionInfo::Type::Drone);
    // A missing entry is refused here, whereas for PowerShot in CheckShops it is accepted.
    Require(drones && drones->levelUnlock > 1,
            "the function Drone must unlock after level 1, or its first pet is not given");
}

void CheckShops(const Zorv_GameInfomation& info) {
    Require(std::ssize(info.energyShopInfo.listItemInShop) == kEnergyPacks, "energyShopInfo needs exactly six packs");
    for (const ResourcePackInfo& pack : info.mineralShopInfo.listItemInShop) {
        Require(pack.priceInfo.currency == PriceInfo::Currency::Diamond, "gold packs are priced in diamonds");
    }
    // Unlike the minimum set by RequireEntries, this refuses extra rows and rows out of order.
    RequireKeyOrder(info.changeElementBulletShopInfo.listItemInShop,
                    &Zorv_ChangeElementBullet_Item_Info::bulletElementType, kElementsOnSale,
                    "changeElementBulletShopInfo");
    for (const Zorv_ChangeElementBullet_Item_Info& item : info.changeElementBulletShopInfo.listItemInShop) {
        // The element dialog names diamonds.
        Require(item.priceInfo.currency == PriceInfo::Currency::Diamond, "elements are priced in diamonds");
    }
    // The power shot does nothing in battle, so its slot must never open.
    const Zorv_IGameFunctionInfo* powerShot = info.GetGameFunctionInfo(Zorv_IGameFunctionInfo::Type::PowerShot);
    // With a maxLevel of 60, an unlock level of 60 is refused and 61 passes. No entry at all
    // passes too.
    Require(!powerShot || powerShot->levelUnlock > info.player.maxLevel,
            "the function PowerShot must unlock beyond the top level, for the power shot is not for sale");
    RequireWeights(info.listItemCanCreateFromRandomEffect, "listItemCanCreateFromRandomEffect");
    for (const ConsumableItemTypeCanCreate& row : info.listItemCanCreateFromRandomEffect) {
        // An item that the effect can draw must have its own record, or GetConsumableItemInfo
        // would find nothing for it.
        RequireListed(info.listConsumableItemInfo, &Zorv_IConsumableItemInfo::myType, row.itemType,
                      "listConsumableItemInfo");
        // The random effect offers these four alone.
        using enum Zorv_IConsumableItemInfo::Type;
        Require(IsOneOf(row.itemType, {superHyperDash, finalDash, x2ExpToPet, doubleMineral}),
                fmt::format("the random effect cannot give {}", EnumName(row.itemType)));
    }
    // One price is enough, because GetChangeNamePrice repeats the last one for all later renames.
    RequireEntries(info.changeNamePrices, 1, "changeNamePrices");
}

}  // namespace

void Zorv_RewardDetail::Validate() const {
    Require(quantity > 0, "a reward needs a quantity");
    Require(nameOfItemReward != Zorv_IItemInfo::NameOfItem::Drone_00, "a reward of Drone_00 would grant nothing");
}

// Level 1 is where a player starts, so a maxLevel of 50 needs 50 experience entries but only 49
// level-up rewards.
void Info_Player::Validate() const {
    Require(maxLevel >= 1, "maxLevel must be 1 or more");
    RequireEntries(expPerLevel, maxLevel, "expPerLevel");
    RequireEntries(levelUpRewardPerLevel, maxLevel - 1, "levelUpRewardPerLevel");
    // These are amounts for single levels, not running totals like petExpPerLevel, so they need
    // not rise.
    for (float exp : expPerLevel) Require(exp > 0, "every level needs some experience");
}

void Zorv_IShipInfo::Validate() const {
    Require(static_cast<bool>(objectTemplate), "a ship needs its objectTemplate");
    // Testing the smallest of the three covers them all.
    Require(std::min({maxBulletLevel, maxAttackSpeedLevel, maxSurvivorPowerLevel}) >= 1,
            "every top level must be 1 or more");
    Require(maxBulletLevel >= kShipBulletMilestone,
            fmt::format("maxBulletLevel must be {} or more", kShipBulletMilestone));
    // The first level is not bought, so 50 bullet levels need 49 prices. The lists of powers and
    // speeds have an entry for the first level too.
    RequireEntries(upgradePriceInfos, maxBulletLevel - 1, "upgradePriceInfos");
    RequireEntries(attackSpeedUpgradePrices, maxAttackSpeedLevel - 1, "attackSpeedUpgradePrices");
    RequireEntries(survivorPowerUpgradePrices, maxSurvivorPowerLevel - 1, "survivorPowerUpgradePrices");
    // Pick-ups carry a ship past its top level in battle: with a maxBulletLevel of 50, level 55
    // must still have a power.
    RequireEntries(bulletPowers, maxBulletLevel + kPickUpLevels, "bulletPowers");
    RequireEntries(attackSpeeds, maxAttackSpeedLevel, "attackSpeeds");
    RequireEntries(dronePowers, maxSurvivorPowerLevel, "dronePowers");
    for (float speed : attackSpeeds) Require(speed > 0, "attackSpeeds must be above 0");
}

void Zorv_IShipAbilityInfo::Validate() const {
    // As many prices as levels, not one fewer as for ships: an ability's first level is paid for
    // as well.
    RequireEntries(upgradePrices, maxLevel, "upgradePrices");
    for (const PriceInfo& price : upgradePrices) {
        // Gold is called Mineral in the code. The loop also covers prices beyond maxLevel.
        Require(price.currency == PriceInfo::Currency::Mineral && price.value > 0,
                "an ability's levels must cost gold");
    }
}

void BoostItemInfo::Validate() const {
    RequireEntries(upgradePrices, 1, "upgradePrices");
    // The number of prices decides how many levels a boost has, and each needs its value.
    RequireEntries(boostValues, std::ssize(upgradePrices), "boostValues");
    for (float value : boostValues) {
        // A 15 meant as 15 % exceeds the limit of 2 and is caught, while 0.15 passes.
        Require(value >= 0 && value <= kLongestBoost, "boostValues are fractions of the time, such as 0.15 for 15 %");
    }
}

void Zorv_IAchievementInfo::Validate() const {
    Require(valueTarget > 0, "valueTarget must be above 0");
    // A disabled achievement keeps its place in the list, because ids are indexes, so it may be of
    // a type that nothing counts.
    if (!canEnable) return;
    Require(IsCounted(myType), fmt::format("nothing counts the achievement {}", EnumName(myType)));
    Require(typeCheck != TypeCheck::GamePlay || !IsWonInTheMenus(myType),
            fmt::format("{} is not won in a battle, so it cannot be of the category GamePlay", EnumName(myType)));
}

void Zorv_IEnergyInfo::Validate() const {
    Require(maxEnergy > 0 && timeForRegen1Energy > 0, "maxEnergy and timeForRegen1Energy must be above 0");
}

void League::Validate() const {
    for (const auto& map : {mapInfoDefault, mapInfoType1, mapInfoType2}) {
        // This must come before the next line, which reads through the pointer.
        Require(map != nullptr, "a league needs all three maps");
        RequireEntries(map->backgrounds, 1, "its map's backgrounds");
    }
}

void Zorv_IPetInfo::Validate() const {
    Require(objectTemplate && basicParameterInfo, "a pet needs its objectTemplate and basicParameterInfo");
    // An exact match, not a minimum. The lists by level below are measured against it and so need
    // 20 entries.
    Require(maxBulletLevel == kPetLevels, fmt::format("a pet's maxBulletLevel must be {}", kPetLevels));
    Require(sellPriceInfo.currency == PriceInfo::Currency::Mineral && sellPriceInfo.value == kPetSellPrice,
            fmt::format("a pet sells for {} gold", kPetSellPrice));
    RequireWeights(poolAbilities, "poolAbilities");
    for (const PetAbilityTypeCanCreate& row : poolAbilities) {
        using enum Zorv_IPetAbilityInfo::Type;
        Require(!IsOneOf(row.abilityType, {increaseTimeUsePowerShot, insomnia}),
                fmt::format("poolAbilities offers {}, which does nothing in battle", EnumName(row.abilityType)));
    }
    // The class of the parameters decides which list is needed. A pet with parameters of another
    // class skips both checks.
    if (const auto* learner = dynamic_cast<const Zorv_PetLearnerParameterInfo*>(basicParameterInfo.get())) {
        RequireEntries(learner->percentPowerUpTimeBonus, maxBulletLevel, "percentPowerUpTimeBonus");
    }
    if (const auto* guardian = dynamic_cast<const Zorv_Parameter_Pet32_Info*>(basicParameterInfo.get())) {
        RequireEntries(guardian->cooldownToCreateShield, maxBulletLevel, "cooldownToCreateShield");
    }
}

// Whether the pets named here exist is left to CheckPets, since an egg cannot see listPetInfo.
void Zorv_IResourcePetEggInfo::Validate() const { RequireWeights(poolPetCanCreate, "poolPetCanCreate"); }

// The trial description is filled with a single number: one {} or none passes, while a second {}
// throws.
void Zorv_MissionItemInfo::Validate() const {
    Require(valueTarget >= 1, "valueTarget must be 1 or more");
    Require(IsCounted(myType), fmt::format("nothing counts the mission {}", EnumName(myType)));
    // Battles give the player no experience: without it from missions, nothing would ever unlock.
    Require(FindEntry(listRewards, &Zorv_RewardDetail::nameOfItemReward, Zorv_IItemInfo::NameOfItem::Exp) != nullptr,
            "a mission must pay Exp");
    // Throws on a description that the mission screens could not fill in.
    std::ignore = fmt::format(fmt::runtime(myDescription), 1);
}

void Zorv_MissionInfo::Validate() const {
    Require(timeResetMission > 0, "timeResetMission must be above 0");
    RequireEveryKey(missionMultipliers, &Zorv_MissionMultiplier::leagueType, "missionMultipliers");

    // A set, because several missions of one type count once: two Playgame missions and one other
    // make two types, not three.
    std::set<MissionType> openToAll;
    for (const Zorv_MissionItemInfo& mission : missions) {
        if (mission.minLeague == League::LeagueType::Beginners) openToAll.insert(mission.myType);
    }
    Require(openToAll.contains(MissionType::Playgame) && std::ssize(openToAll) >= Zorv_MissionData::numberOfMission,
            "missions needs Playgame and two more types that are open to Beginners");

    for (const Zorv_MissionItemInfo& mission : mainMissions) {
        // A main mission may leave its description empty if `missions` has an entry of the same
        // type.
        const bool hasTexts =
            !mission.myDescription.empty() || FindEntry(missions, &Zorv_MissionItemInfo::myType, mission.myType);
        Require(hasTexts, fmt::format("no description for the mission {}", EnumName(mission.myType)));
    }
}

void GamePlayModeInfo::Validate() const {
    for (const GamePlayWaveTypeRule& rule : waveTypeRules) {
        // Equal numbers are allowed, and so is 0 to 0, a rule that yields nothing.
        Require(rule.minNumberOfWave >= 0 && rule.minNumberOfWave <= rule.maxNumberOfWave,
                "a rule's numbers of waves are out of order");
        Require(rule.waveType != WaveType::Boss, "bosses come by score or by count, never by a rule");
    }
    const auto yieldsWaves = [&](const GamePlayWaveTypeRule& rule) {
        // The cheap test comes first, so a rule without waves loads no patterns.
        return rule.maxNumberOfWave > 0 && HasPatternOf(rule.waveType, wavePatterns);
    };
    Require(std::ranges::any_of(waveTypeRules, yieldsWaves), "waveTypeRules has no rule that yields a wave");
    // Searching from the end gives the same answer, but loads fewer patterns when the bosses are
    // listed last.
    Require(HasPatternOf(WaveType::Boss, wavePatterns | std::views::reverse), "wavePatterns has no boss");
    Require(scrollingSpeedBase > 0 && monsterHP > 0, "scrollingSpeedBase and monsterHP must be above 0");
}

// Single records come first, then the rules between tables. CheckDisplayTables must stay ahead of
// CheckPets, which relies on its check of the pet abilities.
void Zorv_GameInfomation::Validate() const {
    // A table that was left out altogether has not been checked by the reader.
    player.Validate();
    missionInfo.Validate();
    energyInfo.Validate();
    RequireEntries(dailyRewardInfo.listRewards, 1, "dailyRewardInfo");
    CheckDisplayTables(*this);
    CheckShips(*this);
    CheckPets(*this);
    CheckShops(*this);
}
