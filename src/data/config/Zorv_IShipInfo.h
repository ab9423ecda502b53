// One ship: its prices and powers for the hangar, and the base values it takes into a battle.
#pragma once

#include <string>
#include <vector>

#include "data/config/Zorv_IShipAbilityInfo.h"
#include "engine/scene/Template.h"

struct Zorv_IShipInfo {
    static constexpr bool kAmountsOnly = true;
    enum class Type { Ship00, Ship01, Ship02, Ship03, Ship04, Ship05, Ship06, Ship07, Ship08, Ship09 };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Ship00, Ship01, Ship02, Ship03, Ship04, Ship05, Ship06, Ship07, Ship08, Ship09)

    Type shipType = Type::Ship00;
    Template objectTemplate;
    std::string myName;
    bool canEnable = false;
    float scoreBonus = 0;  // A fraction: kills pay 1 + scoreBonus times their score.
    float goldMultiplier = 0;
    int unlockPriceInfo = 0;  // Diamonds.

    int maxBulletLevel = 0;
    int maxAttackSpeedLevel = 0;
    int maxSurvivorPowerLevel = 0;
    // Gold for the next level, by current level - 1.
    std::vector<int> upgradePriceInfos;
    std::vector<int> attackSpeedUpgradePrices;
    std::vector<int> survivorPowerUpgradePrices;
    // By level - 1: damage of a bullet, shots a second, and a survivor's power as a multiple of the main gun's.
    std::vector<float> bulletPowers;
    std::vector<float> attackSpeeds;
    std::vector<float> dronePowers;

    // Seconds.
    float basicTimeUseDualGun = 0;
    float basicTimeUseHyperDash = 0;
    float basicTimeUseMagnet = 0;
    float basicTimeUseDoubleScore = 0;
    float basicTimeUseFinalDash = 0;
    float basicSpeedSlowWave = 0;        // Percent.
    int basicTimeUseSuperHyperDash = 0;  // Seconds.
    float basicJewelDropRateBonus = 0;
    float basicPowerUpDropRateBonus = 0;

    // The abilities that this ship's save record is given, at level 0.
    std::vector<Zorv_ShipAbilityLevelDetail> listAbilityLevelDetail;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(Zorv_IShipInfo, (),
                      (shipType, objectTemplate, myName, canEnable, scoreBonus, goldMultiplier, unlockPriceInfo,
                       maxBulletLevel, maxAttackSpeedLevel, maxSurvivorPowerLevel, upgradePriceInfos,
                       attackSpeedUpgradePrices, survivorPowerUpgradePrices, bulletPowers, attackSpeeds, dronePowers,
                       basicTimeUseDualGun, basicTimeUseHyperDash, basicTimeUseMagnet, basicTimeUseDoubleScore,
                       basicTimeUseFinalDash, basicSpeedSlowWave, basicTimeUseSuperHyperDash, basicJewelDropRateBonus,
                       basicPowerUpDropRateBonus, listAbilityLevelDetail))
