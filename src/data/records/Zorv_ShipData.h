// The profile's ships and the one that flies.
#pragma once

#include <memory>
#include <vector>

#include "data/config/Zorv_IBulletElementInfo.h"
#include "data/config/Zorv_IShipInfo.h"

struct Zorv_ShipAbilityDetail {
    Zorv_IShipAbilityInfo::Type abilityType = Zorv_IShipAbilityInfo::Type::criticalBooster;
    int level = 0;
    // This and `additionalValue` are copied from the table when the ability is added, and saved
    // with the ship.
    float baseValue = 0;
    float additionalValue = 0;

    const Zorv_IShipAbilityInfo* myInfo() const;
    // With >=, a level above a maximum that has since been lowered still counts as the top.
    bool isMaxLevel() const { return level >= myInfo()->maxLevel; }
    // Linear in the level: a base of 10 and an addition of 2.5 give 10 at level 0 and 20 at level
    // 4.
    float GetValueAtLevel(int atLevel) const { return baseValue + static_cast<float>(atLevel) * additionalValue; }
};
BOOST_DESCRIBE_STRUCT(Zorv_ShipAbilityDetail, (), (abilityType, level, baseValue, additionalValue))

// One ship of the profile, owned or not.
struct Zorv_ShipDetail {
    Zorv_IShipInfo::Type shipType = Zorv_IShipInfo::Type::Ship00;
    int id = 0;
    int bulletLevel = 1;
    int attackSpeedLevel = 1;
    int survivorPowerLevel = 1;
    bool isUnLocked = false;
    // Filled by the login check, so a ship fresh from AddNewShip has none yet.
    std::vector<Zorv_ShipAbilityDetail> listAbilitiesDetail;
    Zorv_IBulletElementInfo::Type bulletElement = Zorv_IBulletElementInfo::Type::neutral;

    const Zorv_IShipInfo* myInfo() const;
    bool isMaxBulletLevel() const { return bulletLevel >= myInfo()->maxBulletLevel; }
    bool isMaxAttackSpeed() const { return attackSpeedLevel >= myInfo()->maxAttackSpeedLevel; }
    bool isMaxSurvivorPower() const { return survivorPowerLevel >= myInfo()->maxSurvivorPowerLevel; }

    // The ship screen takes the price. At the top level these only log.
    void UpgradeBullet();
    void UpgradeAttackSpeed();
    void UpgradeSurvivorPower();
    void Unlock() { isUnLocked = true; }
};
// JsonFieldOnlyMapper sees only the fields named here, and writes them in this order. A field left
// out would be neither saved nor loaded.
BOOST_DESCRIBE_STRUCT(Zorv_ShipDetail, (),
                      (shipType, id, bulletLevel, attackSpeedLevel, survivorPowerLevel, isUnLocked, listAbilitiesDetail,
                       bulletElement))

struct Zorv_ShipData {
    // Shared pointers keep a ship handed out valid while the list grows. `selectedShip` counts on
    // the order, so entries must keep their places.
    std::vector<std::shared_ptr<Zorv_ShipDetail>> listShipDetail;
    int selectedShip = 0;  // Index in the list.
    // The id that the next ship takes. It is saved, so that ids aren't given twice after a reload.
    int currentIdCreated = 0;

    void InitData();
    // Adds the ships and abilities that the configuration has gained.
    void CheckWhenLogin();
    void AddNewShip(Zorv_IShipInfo::Type shipType);

    // Throws std::out_of_range if the index lies outside the list.
    std::shared_ptr<Zorv_ShipDetail> currentShipDetail() const { return listShipDetail.at(selectedShip); }
    void EquipShip(const std::shared_ptr<Zorv_ShipDetail>& shipDetail);
    std::shared_ptr<Zorv_ShipDetail> GetShipDetail(Zorv_IShipInfo::Type shipType) const;
    std::shared_ptr<Zorv_ShipDetail> GetShipDetail(int id) const;
};
BOOST_DESCRIBE_STRUCT(Zorv_ShipData, (), (listShipDetail, selectedShip, currentIdCreated))
