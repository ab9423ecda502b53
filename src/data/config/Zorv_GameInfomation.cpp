/*
 * Answers questions about the loaded configuration without changing it. Most lookups pass a table,
 * its key member and the wanted value to LookUp, while achievements are found by index. The pet
 * experience methods all build on GetExpForLevel, which reads a table of running totals, and the
 * two price methods share a clamped index. Validate refuses empty price lists and too few totals
 * beforehand; without that, the `at` calls here could throw in the middle of a game.
 */
#include "data/config/Zorv_GameInfomation.h"

#include "data/Lookup.h"

namespace {

// Battles raise a pet to this level; fusion starts there.
constexpr int kFirstFuseLevel = 10;

// Clamps the index to the table: with three entries, 7 gives the last and -4 the first. The size
// is cast before 1 is taken off, so an empty table gives -1, then index 0, and `at` throws.
template <class Entry>
const Entry& NearestEntry(const std::vector<Entry>& table, int index) {
    return table.at(std::max(0, std::min(index, static_cast<int>(table.size()) - 1)));
}

}  // namespace

const Zorv_IShipInfo* Zorv_GameInfomation::GetShipInfo(Zorv_IShipInfo::Type type) const {
    return LookUp(listShipInfo, "listShipInfo", &Zorv_IShipInfo::shipType, type);
}

const Zorv_IItemInfo* Zorv_GameInfomation::GetItemInfo(Zorv_IItemInfo::NameOfItem name) const {
    return LookUp(listItemInfo, "listItemInfo", &Zorv_IItemInfo::nameOfItem, name);
}

const Zorv_IConsumableItemInfo* Zorv_GameInfomation::GetConsumableItemInfo(Zorv_IConsumableItemInfo::Type type) const {
    return LookUp(listConsumableItemInfo, "listConsumableItemInfo", &Zorv_IConsumableItemInfo::myType, type);
}

const Zorv_IGameFunctionInfo* Zorv_GameInfomation::GetGameFunctionInfo(Zorv_IGameFunctionInfo::Type type) const {
    return LookUp(listGameFunctionInfo, "listGameFunctionInfo", &Zorv_IGameFunctionInfo::myType, type);
}

const Zorv_IShipAbilityInfo* Zorv_GameInfomation::GetShipAbilityInfo(Zorv_IShipAbilityInfo::Type type) const {
    return LookUp(listShipAbilitiesInfo, "listShipAbilitiesInfo", &Zorv_IShipAbilityInfo::shipAbilityType, type);
}

const Zorv_IBulletElementInfo* Zorv_GameInfomation::GetBulletElementInfo(Zorv_IBulletElementInfo::Type type) const {
    return LookUp(listBulletElementInfo, "listBulletElementInfo", &Zorv_IBulletElementInfo::myType, type);
}

const Zorv_IBasicAttackInfo* Zorv_GameInfomation::GetBasicAttackInfo(Zorv_IBasicAttackInfo::Type type) const {
    return LookUp(listBasicAttackInfo, "listBasicAttackInfo", &Zorv_IBasicAttackInfo::myType, type);
}

const Zorv_IPetTypeInfo* Zorv_GameInfomation::GetPetTypeInfo(Zorv_IPetTypeInfo::Type type) const {
    return LookUp(listPetTypeInfo, "listPetTypeInfo", &Zorv_IPetTypeInfo::myType, type);
}

const Zorv_IPetAbilityInfo* Zorv_GameInfomation::GetPetAbilityInfo(Zorv_IPetAbilityInfo::Type type) const {
    return LookUp(listPetAbilityInfo, "listPetAbilityInfo", &Zorv_IPetAbilityInfo::myType, type);
}

const Zorv_IPetInfo* Zorv_GameInfomation::GetPetInfo(Zorv_IPetInfo::NameOfPet name) const {
    return LookUp(listPetInfo, "listPetInfo", &Zorv_IPetInfo::nameOfPet, name);
}

const BoostItemInfo* Zorv_GameInfomation::GetBoostInfo(BoostType type) const {
    return LookUp(boostInfo.boostInfos, "boostInfo", &BoostItemInfo::type, type);
}

const League* Zorv_GameInfomation::GetLeague(League::LeagueType type) const {
    return LookUp(leagueInfo.list, "leagueInfo", &League::typeLeague, type);
}

const GlobalPrizeInfo* Zorv_GameInfomation::GetPrizeInfo(GlobalPrize prize) const {
    return LookUp(endlessPrizeInfo.prizeInfos, "endlessPrizeInfo", &GlobalPrizeInfo::prize, prize);
}

// The id is a position, so reordering the list would give a saved id another achievement.
const Zorv_IAchievementInfo* Zorv_GameInfomation::GetAchievementInfo(int id) const {
    // Returns early so that an empty list is not also reported as a wrong id.
    if (ReportIfEmpty(listAchievementInfo, "listAchievementInfo")) return nullptr;
    const Zorv_IAchievementInfo* info = EntryAt(listAchievementInfo, id);
    if (!info) Log::Error("ID của achievemennt sai: {}", id);
    return info;
}

// With totals of 100, 250 and 450, level 1 gives 100 and level 3 gives 450. A negative level, or
// one past the table, throws.
std::int64_t Zorv_GameInfomation::GetExpForLevel(int level) const {
    return level == 0 ? 0 : petExpPerLevel.at(level - 1);
}

// With the same totals, level 2 spans 250 - 100 = 150. The level must be 1 or more, since 0 would
// look up level -1.
std::int64_t Zorv_GameInfomation::GetExpNeededForLevel(int level) const {
    return GetExpForLevel(level) - GetExpForLevel(level - 1);
}

// A pet on level 2 with a total of 180 has earned 80. The level must fit the total, or the result
// turns negative or exceeds the span.
std::int64_t Zorv_GameInfomation::GetExpEarnedOnLevel(int level, std::int64_t currentExp) const {
    return currentExp - GetExpForLevel(level - 1);
}

// Level 10 takes the first price and level 13 the fourth. Lower levels also get the first, and
// levels past the list the last.
const PriceInfo& Zorv_GameInfomation::GetFusePrice(int level) const {
    return NearestEntry(fusePrices, level - kFirstFuseLevel);
}

int Zorv_GameInfomation::GetChangeNamePrice(int renamesDone) const {
    return NearestEntry(changeNamePrices, renamesDone);
}
