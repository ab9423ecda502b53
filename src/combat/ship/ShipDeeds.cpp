/*
 * Turns one deed into increments of up to four counters that live in different records. CountersOf
 * names the counters, and CountDeed applies them to the records that exist at the time. The totals
 * and achievements are counted with or without a battle; the mission and the battle's own record
 * need one.
 */
#include "combat/ship/ShipDeeds.h"

#include "data/DataManager.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_ConsumableItemData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/consumables/ConsumableItemManager.h"

namespace {

using Totals = Zorv_GameStatisticData;
using InBattle = ValueCheckAchievementStatisticInGame;
using Achievement = Zorv_IAchievementInfo::Type;

// Each pointer to member names a field without an object, and CountDeed joins it to the record
// with .* when it counts. A null mission means that the deed counts towards no mission.
struct Counters {
    std::int64_t Totals::*total;
    Achievement achievement;
    int InBattle::*inBattle;
    int MissionStatistic::*mission = nullptr;
};

Counters CountersOf(ShipDeed deed) {
    switch (deed) {
        case ShipDeed::Magnet:
            return {&Totals::totalTimeUseMagnet, Achievement::UseMagnet, &InBattle::countTimeUseMagnet};
        case ShipDeed::DoubleScore:
            return {&Totals::totalTimeUseDoubleScore, Achievement::UseDoubleScore, &InBattle::countTimeUseDoubleScore};
        case ShipDeed::DualShot:
            return {&Totals::totalTimeUseDualShot, Achievement::UseDualShot, &InBattle::countTimeUseDualShot};
        case ShipDeed::HyperDash:
            return {&Totals::totalTimeUseHyperDash, Achievement::UseHyperDash, &InBattle::countTimeUseHyperDash};
        case ShipDeed::SuperHyperDash:
            return {&Totals::totalTimeUseSuperHyperDash, Achievement::UseSuperHyperDash,
                    &InBattle::countTimeUseSuperHyperDash};
        case ShipDeed::FinalDash:
            return {&Totals::totalTimeUseFinalDash, Achievement::UseFinalDash, &InBattle::countTimeUseFinalDash,
                    &MissionStatistic::useFinalDash};
        case ShipDeed::SlowWave:
            return {&Totals::totalTimeUseSlow, Achievement::UseSlow, &InBattle::countTimeUseSlow,
                    &MissionStatistic::useSlow};
        // This case leaves for the return at the end, which gives the function a result on each
        // path. Without a default, a compiler can warn of a deed that has no case.
        case ShipDeed::DieByMeteor: break;
    }
    return {&Totals::totalTimeDieByMeteor, Achievement::DieByMeteor, &InBattle::countTimeDieByMeteor};
}

// A power that came as the battle's random effect counts in that battle alone.
bool IsRandomEffect(ShipDeed deed) {
    const ConsumableItemManager* consumables = ConsumableItemManager::Instance();
    if (!consumables) return false;
    const auto isRandom = [](const auto& item) { return item && item->isRandomEffect; };
    switch (deed) {
        case ShipDeed::HyperDash:
        // Both hyper dashes are judged by the same consumable, so while it is a random effect
        // neither adds to the totals.
        case ShipDeed::SuperHyperDash: return isRandom(consumables->superHyperDashItem);
        case ShipDeed::FinalDash: return isRandom(consumables->finalDashItem);
        case ShipDeed::SlowWave: return isRandom(consumables->slowWaveItem);
        default: return false;
    }
}

}  // namespace

void CountDeed(ShipDeed deed) {
    const Counters counters = CountersOf(deed);
    GamePlayManager* battle = GamePlayManager::GetInstance();
    // During a battle, a final dash that is not random adds 1 in four places; a random one adds 1
    // to countTimeUseFinalDash alone.
    if (!IsRandomEffect(deed)) {
        ++(Profile().gameStatisticData().*counters.total);
        Profile().achievementData().AddValueToAchivement(counters.achievement, 1);
        if (battle && counters.mission) ++(battle->collectionInfo.missionStatistic.*counters.mission);
    }
    if (battle) ++(battle->GetValueCheckAchievementStatisticInGame().*counters.inBattle);
}
