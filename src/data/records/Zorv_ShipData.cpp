/*
 * Brings the profile's ships up to date with the configured tables, then upgrades and equips them.
 * The login check adds missing ships before it fills in missing abilities, so a ship added in that
 * pass gets its abilities too. A bullet upgrade also feeds the statistics and achievements, while
 * the other two upgrades do nothing beyond raising their level.
 */
#include "data/records/Zorv_ShipData.h"

#include "data/DataManager.h"
#include "data/Lookup.h"
#include "data/ProfileEvents.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Upgrade.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"

namespace {

constexpr int kMilestoneBulletLevel = 50;

// An ability that the ship already has is skipped whole, so its level and stored values stay even
// when the table's values differ. A new one starts at level 0.
void AddMissingAbilities(Zorv_ShipDetail& ship) {
    for (const Zorv_ShipAbilityLevelDetail& ability : ship.myInfo()->listAbilityLevelDetail) {
        if (FindEntry(ship.listAbilitiesDetail, &Zorv_ShipAbilityDetail::abilityType, ability.shipAbilityType))
            continue;
        ship.listAbilitiesDetail.push_back({ability.shipAbilityType, 0, ability.baseValue, ability.additionalValue});
    }
}

}  // namespace

const Zorv_IShipAbilityInfo* Zorv_ShipAbilityDetail::myInfo() const {
    return GameInfo().GetShipAbilityInfo(abilityType);
}

const Zorv_IShipInfo* Zorv_ShipDetail::myInfo() const { return GameInfo().GetShipInfo(shipType); }

void Zorv_ShipDetail::UpgradeBullet() {
    if (!RaiseLevel(bulletLevel, isMaxBulletLevel())) return;

    Zorv_GameStatisticData& statistics = Profile().gameStatisticData();
    Zorv_AchievementData& achievements = Profile().achievementData();
    // The statistic is the best level of any ship: with 30 on record, a ship reaching 12 changes
    // nothing, and one reaching 31 moves both the statistic and the achievement.
    if (statistics.highestLevelOfShip < bulletLevel) {
        statistics.highestLevelOfShip = bulletLevel;
        achievements.SetValueToAchivement(Zorv_IAchievementInfo::Type::LevelOfBullet, static_cast<float>(bulletLevel));
    }
    // Equality rather than >= keeps upgrades to 51 and beyond from counting the same ship again.
    if (bulletLevel == kMilestoneBulletLevel) {
        ++statistics.totalShipGetLevelBullet50;
        achievements.AddValueToAchivement(Zorv_IAchievementInfo::Type::PcGetBulletLv50, 1);
        ProfileEvents::onLoginReminderDue();
    }
}

void Zorv_ShipDetail::UpgradeAttackSpeed() { RaiseLevel(attackSpeedLevel, isMaxAttackSpeed()); }

void Zorv_ShipDetail::UpgradeSurvivorPower() { RaiseLevel(survivorPowerLevel, isMaxSurvivorPower()); }

void Zorv_ShipData::InitData() {
    CheckWhenLogin();
    // Must follow the check, because currentShipDetail() throws on an empty list. In a new profile
    // this unlocks the ship at index 0.
    currentShipDetail()->Unlock();
}

void Zorv_ShipData::CheckWhenLogin() {
    for (const Zorv_IShipInfo& info : GameInfo().listShipInfo) {
        if (info.canEnable && !FindEntry(listShipDetail, &Zorv_ShipDetail::shipType, info.shipType))
            AddNewShip(info.shipType);
    }
    for (const auto& ship : listShipDetail) AddMissingAbilities(*ship);
}

void Zorv_ShipData::AddNewShip(Zorv_IShipInfo::Type shipType) {
    listShipDetail.push_back(std::make_shared<Zorv_ShipDetail>(Zorv_ShipDetail{shipType, currentIdCreated++}));
}

// Compares pointers, not types, so a copy of a listed ship is refused. The third ship in the list
// is stored as index 2.
void Zorv_ShipData::EquipShip(const std::shared_ptr<Zorv_ShipDetail>& shipDetail) {
    const auto found = std::ranges::find(listShipDetail, shipDetail);
    if (found == listShipDetail.end()) return Log::Error("Ship chưa có trong list Ship detail!");
    if (!shipDetail->isUnLocked) return Log::Error("Ship chưa unlock!");
    selectedShip = static_cast<int>(found - listShipDetail.begin());
}

std::shared_ptr<Zorv_ShipDetail> Zorv_ShipData::GetShipDetail(Zorv_IShipInfo::Type shipType) const {
    const auto* found = LookUp(listShipDetail, "listShipDetail", &Zorv_ShipDetail::shipType, shipType);
    return found ? *found : nullptr;
}

std::shared_ptr<Zorv_ShipDetail> Zorv_ShipData::GetShipDetail(int id) const {
    const auto* found = LookUp(listShipDetail, "listShipDetail", &Zorv_ShipDetail::id, id);
    return found ? *found : nullptr;
}
