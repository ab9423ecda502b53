/*
 * Copies what scoring needs from the configuration into one plain ScoreRules value, built afresh
 * at each call, with the salt taken from the build settings.
 */
#include "app/ScoreRulesOfGame.h"

#include "data/Arithmetic.h"
#include "data/BuildSettings.h"
#include "data/config/GamePlayModeInfo.h"
#include "data/config/Zorv_GameInfomation.h"

ScoreRules ScoreRulesOfGame() {
    const Zorv_GameInfomation& game = GameInfo();
    ScoreRules rules;
    rules.salt = BuildSettings::Get().scoreSalt;
    // One gate for each league, in list order, clamped because the configured score may not fit an
    // int.
    for (const League& league : game.leagueInfo.list)
        rules.bossGates.push_back(ClampToInt(league.mapInfoDefault->requiredScoreToMeetBoss));
    for (const GlobalPrizeInfo& tier : game.endlessPrizeInfo.prizeInfos)
        rules.prizeTiers.push_back(
            {static_cast<int>(tier.prize), tier.absoluteRank, tier.percentageRank, tier.minimumScore});
    for (const Zorv_IShipInfo& ship : game.listShipInfo) {
        // Ships that cannot be enabled are left out, so a place in this list does not match one in
        // listShipInfo.
        if (ship.canEnable) rules.ships.push_back({static_cast<int>(ship.shipType), ship.maxBulletLevel});
    }
    for (const Zorv_IPetInfo& drone : game.listPetInfo) {
        if (drone.canEnable) rules.drones.push_back({static_cast<int>(drone.nameOfPet), drone.maxBulletLevel});
    }
    return rules;
}
