/*
 * Answers questions about the current profile, in places by comparing it with the game's
 * configuration, afresh on each call and without storing a result. Upgrades and boosts are weighed
 * against mineral, ships against diamond. CanAffordShipOrUpgrade joins two of the checks: upgrades
 * for the ship in use, and the price of the ships still locked.
 */
#include "meta/league/LeagueStatus.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/config/GamePlayModeInfo.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/BoostData.h"
#include "data/records/Zorv_GameFunctionData.h"
#include "data/records/Zorv_MissionData.h"
#include "data/records/Zorv_ShipData.h"
#include "data/records/Zorv_UserData.h"

namespace {

bool CanAffordUpgrade(const Zorv_ShipDetail& ship) {
    // Levels start at 1, so level 1 pays prices[0]. Below, the maximum is tested before the price,
    // so a maxed level never reaches at(), which throws past the end of the list.
    const auto canPay = [](const std::vector<int>& prices, int level) {
        return prices.at(level - 1) <= Profile().mineral;
    };
    const Zorv_IShipInfo& info = *ship.myInfo();
    return (!ship.isMaxBulletLevel() && canPay(info.upgradePriceInfos, ship.bulletLevel)) ||
           (!ship.isMaxAttackSpeed() && canPay(info.attackSpeedUpgradePrices, ship.attackSpeedLevel)) ||
           (!ship.isMaxSurvivorPower() && canPay(info.survivorPowerUpgradePrices, ship.survivorPowerLevel));
}

}  // namespace

// Dereferences the lookup unchecked, so the profile's league must be one that is configured.
const League& LeagueStatus::Current() { return *GameInfo().GetLeague(Profile().currentLeague); }

bool LeagueStatus::IsInTopLeague() { return Profile().currentLeague == League::LeagueType::Legends; }

bool LeagueStatus::IsInTutorial() { return Profile().tutorialStage != TutorialStage::None; }

std::optional<std::int64_t> LeagueStatus::BossGate(const League& league) {
    const auto& map = league.GetMapInfo(Profile().gamePlayType);
    return map ? std::optional(map->requiredScoreToMeetBoss) : std::nullopt;
}

bool LeagueStatus::HasOpeningMissionToClaim() {
    // With 10 main missions, a count of 10 created still passes and 11 does not, whatever is left
    // to claim.
    return Profile().missionData().numberOfCreatedMission <= std::ssize(GameInfo().missionInfo.mainMissions) &&
           Profile().missionData().HasClaimable();
}

bool LeagueStatus::CanAffordShip() {
    return std::ranges::any_of(Profile().shipData().listShipDetail, [](const auto& ship) {
        return !ship->isUnLocked && ship->myInfo()->unlockPriceInfo <= Profile().diamond;
    });
}

bool LeagueStatus::CanAffordShipOrUpgrade() {
    return CanAffordUpgrade(*Profile().shipData().currentShipDetail()) || CanAffordShip();
}

bool LeagueStatus::CanAffordBoost() {
    return std::ranges::any_of(Profile().boostData().boostItemDatas, [](const BoostItemData& boost) {
        return !boost.isLevelMaxed() && boost.upgradePrice() <= Profile().mineral;
    });
}

bool LeagueStatus::IsUnlockWaitingInHangar() {
    return !Profile().gameFunctionData().GetGameFunctionCanUnlockAtLevel(Profile().userData().level).empty();
}
