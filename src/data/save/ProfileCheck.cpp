/*
 * Tests a profile against the configured tables and throws JsonError, naming the field, at the
 * first value that doesn't fit. A few values are mended in place instead: the sensitivity,
 * counters near their type's end and an overlong list of granted transactions. Accept looks at the
 * profile's own fields first, then passes each record that is present to its Check overload, and
 * binds the pet slots last. Since it mends along the way, a refused profile may already have been
 * changed.
 */
#include "data/save/ProfileCheck.h"

#include <algorithm>
#include <limits>

#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/save/JsonText.h"
#include "data/save/Records.h"
#include "engine/data/EnumNames.h"

namespace {

// The sliders' ends. A ship that cannot be steered never gets through the first battle, which has no pause menu.
constexpr float kLowestSensitivity = 0.5f, kHighestSensitivity = 3;

// Throws the same type as the mapper, so one handler can cover both unreadable text and values out
// of range.
void Require(bool holds, const char* field) {
    if (!holds) throw JsonError(std::string(field) + " is out of range");
}

// Both ends are allowed. The arithmetic is signed, so that the last index of an empty list comes
// out as -1 instead of wrapping to a huge number.
void RequireWithin(std::int64_t value, std::int64_t lowest, std::int64_t highest, const char* field) {
    Require(value >= lowest && value <= highest, field);
}

// One near its type's end is lowered, to leave room for counting on. A refusal would only move the end: a profile just
// below the limit would be saved above it, and never load again.
template <class Number>
void RequireCount(Number& value, const char* field) {
    Require(value >= 0, field);
    // For a 32-bit int the limit is 1073741823, so 2000000000 comes down to that and smaller
    // counts stay as they are.
    value = std::min(value, std::numeric_limits<Number>::max() / 2);
}

// Far above what years of play gather, for a list that no table bounds. No file has the game walk millions of entries.
constexpr std::size_t kLongestList = 10'000;

template <class List>
void RequireAtMost(const List& list, std::size_t most, const char* field) {
    Require(list.size() <= most, field);
}

// A list whose entries stand for the rows of a configured table holds each row once at most, as the game keeps it.
// Reconciling then adds only the rows it lacks, so the list never outgrows its table and still loads once saved.
template <class List, class Key>
void RequireRowsOnce(const List& list, std::size_t rows, Key key, const char* field) {
    // The length comes first, so that an overlong list is refused before its keys are copied and
    // sorted.
    RequireAtMost(list, rows, field);
    std::vector<std::int64_t> keys;
    for (const auto& entry : list) keys.push_back(static_cast<std::int64_t>(key(entry)));
    // Sorting puts equal keys side by side: 3, 1, 3 becomes 1, 3, 3 and is refused. Only the
    // copied keys are sorted; the list keeps its order, which `selectedShip` relies on.
    std::ranges::sort(keys);
    Require(std::ranges::adjacent_find(keys) == keys.end(), field);
}

// For enums with no table to look them up in. The mapper casts any int to the enum, so a value
// without an enumerator can arrive here, and an empty name marks it.
template <class Enum>
void RequireNamed(Enum value, const char* field) {
    Require(!EnumName(value).empty(), field);
}

void Check(const Zorv_ShipAbilityDetail& ability) {
    // Comes first because the next line dereferences the row.
    Require(ability.myInfo(), "abilityType");
    RequireWithin(ability.level, 0, ability.myInfo()->maxLevel, "an ability's level");
}

void Check(const Zorv_ShipDetail& ship) {
    const Zorv_IShipInfo* info = ship.myInfo();
    Require(info, "shipType");
    // A ship's levels start at 1, so 0 is refused here, while an ability may still be at 0.
    RequireWithin(ship.bulletLevel, 1, info->maxBulletLevel, "bulletLevel");
    RequireWithin(ship.attackSpeedLevel, 1, info->maxAttackSpeedLevel, "attackSpeedLevel");
    RequireWithin(ship.survivorPowerLevel, 1, info->maxSurvivorPowerLevel, "survivorPowerLevel");
    RequireNamed(ship.bulletElement, "bulletElement");
    // Bounded by the table of all abilities, not by the ship's own list, so an ability that the
    // ship's configuration has dropped still loads while the table has it.
    RequireRowsOnce(
        ship.listAbilitiesDetail, GameInfo().listShipAbilitiesInfo.size(),
        [](const Zorv_ShipAbilityDetail& ability) { return ability.abilityType; }, "listAbilitiesDetail");
    for (const Zorv_ShipAbilityDetail& ability : ship.listAbilitiesDetail) Check(ability);
}

void Check(Zorv_ShipData& ships) {
    // The key dereferences each ship untested, relying on the mapper to refuse nulls inside a
    // list.
    RequireRowsOnce(
        ships.listShipDetail, GameInfo().listShipInfo.size(), [](const auto& ship) { return ship->shipType; },
        "listShipDetail");
    // With three ships, 0 to 2 pass. With none the upper end is -1 and no index passes, so ship
    // data without a ship is refused here rather than throwing later in currentShipDetail().
    RequireWithin(ships.selectedShip, 0, std::ssize(ships.listShipDetail) - 1, "selectedShip");
    RequireCount(ships.currentIdCreated, "currentIdCreated");
    for (const auto& ship : ships.listShipDetail) Check(*ship);
}

void Check(const BoostData& boosts) {
    RequireRowsOnce(
        boosts.boostItemDatas, GameInfo().boostInfo.boostInfos.size(),
        [](const BoostItemData& boost) { return boost.type; }, "boostItemDatas");
    for (const BoostItemData& boost : boosts.boostItemDatas) {
        Require(boost.info(), "a boost's type");
        // The top level equals the number of upgrade prices: with five prices, 5 passes and 6 is
        // refused.
        RequireWithin(boost.level, 1, std::ssize(boost.info()->upgradePrices), "a boost's level");
    }
}

void Check(const Zorv_ConsumableItemData& stock) {
    RequireRowsOnce(
        stock.listConsumableItemDetail, GameInfo().listConsumableItemInfo.size(),
        [](const auto& item) { return item->myType; }, "listConsumableItemDetail");
    for (const auto& item : stock.listConsumableItemDetail) {
        Require(item->myInfo(), "a consumable's type");
        Require(item->quantity >= 0, "a consumable's quantity");
    }
    // Holding no item is fine, but one that is held must have a row in the configuration.
    Require(!stock.randomEffectItem || stock.randomEffectItem->myInfo(), "randomEffectItem");
}

void Check(const Zorv_GameFunctionData& functions) {
    const std::size_t configured = GameInfo().listGameFunctionInfo.size();
    // The entries are themselves the keys, hence std::identity.
    RequireRowsOnce(functions.unlockedNameFunctions, configured, std::identity(), "unlockedNameFunctions");
    RequireRowsOnce(
        functions.lockedFunctions, configured, [](const auto& function) { return function.myType; }, "lockedFunctions");
    for (const Zorv_IGameFunctionInfo::Type type : functions.unlockedNameFunctions)
        Require(GameInfo().GetGameFunctionInfo(type), "unlockedNameFunctions");
    for (const Zorv_GameFunctionDetail& function : functions.lockedFunctions)
        Require(function.myInfo(), "lockedFunctions");
}

void Check(const Zorv_AchievementData::List& list) {
    RequireAtMost(list, kLongestList, "an achievement list");
    for (const auto& achievement : list) {
        // Ids are held to the table's row indexes: with 40 rows, 0 to 39 pass.
        RequireWithin(achievement->id, 0, std::ssize(GameInfo().listAchievementInfo) - 1, "an achievement's id");
    }
}

// Only the list of all is kept one to a row. The game grows the others beside it without looking into them, so that a
// bound by the table would hold only for lists that agree with it.
void Check(const Zorv_AchievementData& data) {
    RequireRowsOnce(
        data.listGlobalAchievement, GameInfo().listAchievementInfo.size(),
        [](const auto& achievement) { return achievement->id; }, "listGlobalAchievement");
    for (const auto* list :
         {&data.listGlobalAchievement, &data.listAchievementGamePlayUnCompleted, &data.listAchievementGamePlayCompleted,
          &data.listAchievementGrowthUnCompleted, &data.listAchievementGrowthCompleted,
          &data.listAchievementOtherUnCompleted, &data.listAchievementOtherCompleted}) {
        Check(*list);
    }
    if (data.listAchievementCompletedInGamePlay) Check(*data.listAchievementCompletedInGamePlay);
    for (const auto* types :
         {&data.listAchievementGamePlayType, &data.listAchievementGrowthType, &data.listAchievementOtherType}) {
        // These lists hold bare types and no achievements, so only their length is tested.
        RequireAtMost(*types, kLongestList, "an achievement list");
    }
}

void Check(Zorv_MissionData& data) {
    RequireCount(data.numberOfCreatedMission, "numberOfCreatedMission");
    // Fewer missions than the full number pass, even none.
    RequireWithin(std::ssize(data.missions), 0, Zorv_MissionData::numberOfMission, "the number of missions");
    for (const auto& mission : data.missions) {
        Require(mission->myInfo(), "a mission's type");
        RequireAtMost(mission->rewards, kLongestList, "a mission's rewards");
        for (const Zorv_RewardDetail& reward : mission->rewards) {
            Require(reward.myInfo() && reward.quantity >= 0, "a mission's reward");
        }
    }
}

void Check(Zorv_GameStatisticData& statistics) {
    using Counters = boost::describe::describe_members<Zorv_GameStatisticData, boost::describe::mod_public>;
    // Walks the described public fields, so a counter added to the description is checked without
    // a change here, and the message carries its name. The headroom left by RequireCount serves
    // increments such as the one in Zorv_PettodexDetail::Unlock.
    boost::mp11::mp_for_each<Counters>([&](auto counter) { RequireCount(statistics.*counter.pointer, counter.name); });
}

void Check(const Zorv_PettodexData& book) {
    RequireRowsOnce(
        book.listPettoDexDetail, GameInfo().listPetInfo.size(),
        [](const Zorv_PettodexDetail& entry) { return entry.nameOfPet; }, "listPettoDexDetail");
    for (const Zorv_PettodexDetail& entry : book.listPettoDexDetail) {
        // The test above bounds the length and refuses repeats, but an entry for a pet that has no
        // row would pass it.
        Require(GameInfo().GetPetInfo(entry.nameOfPet), "listPettoDexDetail");
    }
}

void Check(Zorv_PetData& pets) {
    RequireCount(pets.currentIdCreated, "currentIdCreated");
    // The same pet may appear more than once here, unlike in the book, so the table's size is no
    // bound.
    RequireAtMost(pets.listPetDetail, kLongestList, "listPetDetail");
    for (const auto& pet : pets.listPetDetail) {
        Require(pet->myInfo(), "nameOfPet");
        RequireWithin(pet->bulletLevel, 1, pet->myInfo()->maxBulletLevel, "a pet's bulletLevel");
        RequireCount(pet->exp, "a pet's exp");
        RequireNamed(pet->bulletElement, "a pet's bulletElement");
        Require(!pet->abilityDetail || pet->abilityDetail->myInfo(), "abilityDetail");
    }
}

void Check(const Zorv_EnergyData& energy) { Require(energy.currentEnergy >= 0, "currentEnergy"); }

void Check(const Zorv_DailyRewardData& calendar) {
    RequireAtMost(calendar.listDailyRewardDetail, GameInfo().dailyRewardInfo.listRewards.size(),
                  "listDailyRewardDetail");
    // Measured against the saved list, not the table: with seven rewards configured and five
    // saved, 4 passes and 5 is refused. An empty list lets no index pass.
    RequireWithin(calendar.currentIndexReward, 0, std::ssize(calendar.listDailyRewardDetail) - 1, "currentIndexReward");
}

void Check(Zorv_UserData& user) {
    RequireWithin(user.level, 1, user.maxLevel(), "level");
    RequireCount(user.changeNameCount, "changeNameCount");
}

// All three report the profile's field, since that is where the team is stored.
void Check(const WSLeaderboardItem& team) {
    RequireNamed(team.shipType, "cachedBestTeam");
    RequireNamed(team.leftDroneType, "cachedBestTeam");
    RequireNamed(team.rightDroneType, "cachedBestTeam");
}

// Skips null records, so a profile that lacks one is still accepted. The fold runs from left to
// right, so the first faulty record in the argument list is the one reported. It has to stand
// below the Check overloads, because ordinary lookup finds only those declared before it.
template <class... Records>
void CheckPresent(const std::shared_ptr<Records>&... records) {
    ((records ? Check(*records) : void()), ...);
}

}  // namespace

void ProfileCheck::Accept(DataManager& profile) {
    // Mended rather than refused: 0.1 becomes 0.5, and 9 becomes 3.
    profile.sensitive = std::clamp(profile.sensitive, kLowestSensitivity, kHighestSensitivity);
    Require(profile.mineral >= 0, "mineral");
    Require(profile.diamond >= 0, "diamond");
    RequireAtMost(profile.androidLocalNotificationIds, kLongestList, "androidLocalNotificationIds");
    RequireNamed(profile.tutorialStage, "tutorialStage");
    RequireNamed(profile.currentLeague, "currentLeague");
    RequireCount(profile.lastCountGamePlayedForRating, "lastCountGamePlayedForRating");
    RequireCount(profile.gameCountForIntertitial, "gameCountForIntertitial");
    // Drops from the front and keeps the tail: if the limit were 100, a list of 103 would lose its
    // first three. The size test is needed because on a shorter list `end()` less the limit would
    // point before the beginning.
    if (auto& granted = profile.grantedTransactionIds; granted.size() > DataManager::kGrantedTransactionsKept)
        granted.erase(granted.begin(), granted.end() - DataManager::kGrantedTransactionsKept);
    CheckPresent(profile.cachedBestTeam, profile._shipData, profile._boostData, profile._consumableItemData,
                 profile._gameFunctionData, profile._achievementData, profile._missionData, profile._gameStatisticData,
                 profile._pettodexData, profile._petData, profile._energyData, profile._dailyReward, profile._userData);
    // Runs after every check has passed, so the slots are bound only to pets that were accepted.
    if (profile._petData) profile._petData->BindSlots();
}
