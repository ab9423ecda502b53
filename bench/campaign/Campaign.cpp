/*
 * Plays one player's game as a loop of shopping, fighting and noting, and gathers the records in a
 * log. Climb repeats Prepare and Fight, and reads the log to learn whether a league has taken too
 * many battles. Fight does a whole battle, from the wait for energy to the return home; it notes
 * the team before flying and the result before leaving, since a win shows only as a difference
 * between the two leagues. Profiles from before won battles are set aside, and PlayAsSpender loads
 * them at the end for the sleeper.
 */
#include "Campaign.h"

#include <iostream>

#include "Targets.h"
#include "core/scenes/SceneLoader.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_EnergyData.h"
#include "data/records/Zorv_GameFunctionData.h"
#include "data/records/Zorv_UserData.h"
#include "engine/core/Calendar.h"
#include "engine/core/Time.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/overlays/ResultsManager.h"
#include "gameplay/waves/WaveManager.h"

namespace {

constexpr int kEndlessRuns = 5;
constexpr double kLongestBattle = 1800;  // Seconds.

int CurrentLeague() { return static_cast<int>(Profile().currentLeague); }

void NoteTeam(BattleRecord& record) {
    const Zorv_ShipDetail& ship = *Profile().shipData().currentShipDetail();
    const Zorv_PetData::Pet drone = Profile().petData().currentPetOnLeftDetail;
    record.league = CurrentLeague();
    record.isTutorial = Profile().needShowGamePlayTutorial;
    record.ship = Profile().shipData().selectedShip;
    record.bulletLevel = ship.bulletLevel;
    record.attackSpeedLevel = ship.attackSpeedLevel;
    record.firepower = Firepower(ship);
    record.droneLevel = drone ? drone->bulletLevel : 0;
    record.playerLevel = Profile().userData().level;
    record.hasDrones = Profile().gameFunctionData().IsUnlockFunction(Zorv_IGameFunctionInfo::Type::Drone);
    record.hasEveryFunction = IsEveryFunctionUnlocked();
}

void NoteResult(BattleRecord& record) {
    const GamePlayManager& battle = *GamePlayManager::GetInstance();
    // A win moves the profile up a league. There is none above the top one, so an endless run is
    // noted as not won.
    record.won = CurrentLeague() > record.league;
    record.seconds = static_cast<float>(Time::Now()) - battle.collectionInfo.timePlayGame;
    const float bossCame = battle.killBossInfo.timeStartKillBoss;
    if (bossCame > 0) record.bossSeconds = static_cast<float>(Time::Now()) - bossCame;
    record.wave = WaveManager::Instance()->currentWaveIndex;
    record.kills = battle.collectionInfo.missionStatistic.killMonster;
    record.gold = battle.collectionInfo.mineral;
    record.score = battle.collectionInfo.TotalScore();
}

}  // namespace

// The game must be running already, as the script waits for the guest button and ends only once
// Home is up.
Campaign::Campaign(std::uint64_t seed, int lastLeague) : seed(seed), lastLeague(lastLeague), driver(std::cout, seed) {
    finger.Play(R"(wait-for "Play as guest"
                   tap "Play as guest"
                   wait-scene Home)");
}

BattleLog Campaign::PlayAsSpender() {
    // Well past the target, so that the table shows by how much a league misses it.
    Climb(Pilot::Spender, 2 * kMostBattlesInALeague);
    for (int run = 0; run < kEndlessRuns && CurrentLeague() == kLegends; ++run) {
        Fight(Pilot::Spender, Prepare(Pilot::Spender));
    }
    // This has to come last: each try puts an old profile in place of the climbed one.
    for (const std::string& profile : winningProfiles) TryAsleep(profile);
    return log;
}

BattleLog Campaign::PlayAsMiser() {
    Climb(Pilot::Miser, kMostBattlesInALeague);
    return log;
}

void Campaign::Climb(Pilot pilot, int mostBattlesInALeague) {
    // The count is of the current league alone, so it starts afresh after moving up.
    while (CurrentLeague() < lastLeague &&
           std::ranges::count(log, CurrentLeague(), &BattleRecord::league) < mostBattlesInALeague) {
        const int purchases = log.empty() ? 0 : Prepare(pilot);
        // Saved after the shopping and before the battle, because a win would already have moved
        // it to the next league.
        const std::string profile = DataManager::GenerateDataJsonString();
        Fight(pilot, purchases);
        if (log.back().won && !log.back().isTutorial) winningProfiles.push_back(profile);
    }
}

int Campaign::Prepare(Pilot pilot) {
    shopper.ClaimRewards();
    if (pilot == Pilot::Spender) return shopper.Spend();
    // The guide insists on one upgrade and on the second ship, which can stay at home.
    shopper.ChooseShip(0);
    return 0;
}

void Campaign::TryAsleep(const std::string& profile) {
    finger.Reach("/League/Play");
    // The saved profile brings its own league along, and that is where the sleeper fights.
    DataManager::SetInstance(DataManager::Load(profile));
    Fight(Pilot::Sleeper, 0);
}

void Campaign::Fight(Pilot pilot, int purchases) {
    // Waiting moves the game's calendar on, so it comes before the tap that starts the battle.
    BattleRecord record{.seed = seed, .pilot = pilot, .purchases = purchases, .secondsIdle = WaitForEnergy()};
    // The guide has the first battle's button covered with its own.
    const bool isGuided = Profile().tutorialStage == TutorialStage::Play1stGame;
    finger.PressUntil(isGuided ? "/Tutorial/Overlay/Focus" : "/League/Play", [] { return SceneLoader::isLoading; });
    NoteTeam(record);
    finger.Play("wait-scene GamePlay");
    Fly(pilot);
    NoteResult(record);
    log.push_back(record);
    finger.PressUntil("/Results/OK", [] { return SceneLoader::isLoading; });
    finger.Play("wait-scene Home\nwait 1");
}

float Campaign::WaitForEnergy() {
    const Zorv_EnergyData& energy = Profile().energyData();
    if (energy.currentEnergy >= GameInfo().energyCostWhenPlayGame) return 0;
    // A moment that has already passed counts as no wait. With 20 minutes to go, the calendar
    // jumps ahead and 1200 is noted.
    const double seconds = std::max(0.0, Calendar::SecondsBetween(Calendar::Now(), energy.timeToRegainEnergy));
    Calendar::Advance(seconds);
    return static_cast<float>(seconds);
}

void Campaign::Fly(Pilot pilot) {
    if (pilot == Pilot::Sleeper) {
        // The waves wait for a first drag.
        finger.Play("wait 4\ndrag 8\ndrag -8");
        if (!driver.WaitUntil([] { return GamePlayManager::GetInstance()->IsSettled(); }, kLongestBattle)) {
            throw std::runtime_error("a battle does not end for a ship that stays still");
        }
    } else if (HasOpenMission(Zorv_MissionInfo::MissionType::UseSlow) &&
               Holds(Zorv_IConsumableItemInfo::Type::slowWave)) {
        // Using the item up serves the open mission, whose reward a later Prepare can claim.
        finger.Play("autopilot 6\ntap /SlowWave");
    }
    // The sleeper gets here too, but only once IsSettled holds, so the autopilot has no hand in
    // its fight.
    finger.Play("autopilot");
    if (!ResultsManager::isShowing()) throw std::runtime_error("a battle does not end");
}
