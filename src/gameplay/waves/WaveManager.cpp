/*
 * Drives a battle's waves in one routine: it picks a pattern, launches it above the field, waits
 * until it makes way or, for a boss, is beaten, and then moves the wave index on. Install has to
 * come before Run, as it sets the mode record, the rules and the thresholds that the choices read.
 * The index sets the enemies' levels and times the item waves, the vehicles and the endless boss.
 * Each wave's end offset is carried over into the gap before the next.
 */
#include "gameplay/waves/WaveManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/analytics/FirebaseInit.h"
#include "core/helpers/List_Extension.h"
#include "data/DataManager.h"
#include "data/config/GamePlayModeInfo.h"
#include "engine/pool/Pool.h"
#include "engine/preload/Preloader.h"
#include "engine/routines/NextEvent.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/waves/BattleWatchers.h"
#include "gameplay/waves/WaveManagerInfo.h"
#include "gameplay/waves/WavePatternController.h"
#include "gameplay/world/BackgroundManager.h"

REGISTER_COMPONENT(WaveManager, FIELDS(wavePatternCrateTemplate, wavePatternSurvivorTemplate, waveSpawnedWhenSpeedUps,
                                       mainMonsterTemplates, bossTemplates, testWavePatterns));

namespace {

constexpr int kPrefilledMonsters = 40;
constexpr float kSecondsFromBossToWin = 3;

bool IsSpeedingUp() { return WaveManagerInfo::Current().isUsingSpeedUp; }

void PrefillForLeague(const std::vector<TemplateAndStoryMapIndex>& entries, int count) {
    const int league = static_cast<int>(Profile().currentLeague);
    const auto entry = std::ranges::find(entries, league, &TemplateAndStoryMapIndex::storyMapIndex);
    // Only an entry for exactly this league counts, unlike in SelectTemplate: with entries for 0
    // and 3, league 2 prefills nothing.
    if (entry == entries.end()) return;
    const Template source = entry->objectTemplate;
    Pools::Get(source.Prototype().Require<IWaveController>().PoolName()).Prefill(source, count);
}

}  // namespace

void WaveManager::OnWake() {
    RegisterInstance();
    monsterScale = Vec3(FirebaseInit::GetFloat(FirebaseRemoteConfigKey::kMonsterScale));
}

// A dash must bring waves, and none that would make it wait for a duel.
void WaveManager::Validate() const {
    if (waveSpawnedWhenSpeedUps.empty()) throw std::invalid_argument("waveSpawnedWhenSpeedUps is empty");
    for (const Template pattern : waveSpawnedWhenSpeedUps) {
        const WavePatternController* controller = pattern.Get<WavePatternController>();
        if (!controller) throw std::invalid_argument(fmt::format("{} is not a wave pattern", pattern.Path()));
        if (controller->type == WaveType::MiniBoss || controller->type == WaveType::Boss) {
            throw std::invalid_argument(fmt::format("{} is a duel, which a dash cannot bring", pattern.Path()));
        }
    }
}

void WaveManager::Install() {
    gamePlayModeInfo = &GamePlayManager::GetInstance()->currentGamePlayInfo();
    currentWaveIndex = 1;
    // Other modes leave the threshold at its initial 64-bit maximum, so that score brings no boss
    // there.
    if (const auto* story = dynamic_cast<const GamePlayMode_StoryMode_Info*>(gamePlayModeInfo)) {
        requiredScoreToMeetBoss = story->requiredScoreToMeetBoss;
    }
    // Counts from currentWaveIndex, which must be set by now, and does nothing outside an endless
    // battle.
    ScheduleEndlessBoss();
    waveIndexToSpawnItem = gamePlayModeInfo->waveIndexToSpawn1stItem.DrawWhole();
    waveIndexToSpawnVehicle = gamePlayModeInfo->WaveIndexToSpawn1stVehicle.DrawWhole();
    replaceItemWithSurvivorAtWaveItem = gamePlayModeInfo->numberOfWaveToReplaceItemWithSurvivor.DrawWhole();
    rules = WaveRuleCycle(*gamePlayModeInfo);
    PrefillForLeague(mainMonsterTemplates, kPrefilledMonsters);
    PrefillForLeague(bossTemplates, 1);
    Preloader::PreloadWorldArt(gamePlayModeInfo->wavePatterns);
}

void WaveManager::Run() {
    StartRoutine(CheckPassOtherPlayer());
    StartRoutine(CheckAchievement3000Mineral());
    StartRoutine(SpawnWaves());
}

void WaveManager::LogDropedVehicle() {
    // ShouldDropVehicle compares strictly: a draw of 3 at wave 10 gives 13, so the next vehicle
    // may drop from wave 14.
    waveIndexToSpawnVehicle = currentWaveIndex + gamePlayModeInfo->WaveIndexToSpawnVehicleAgain.DrawWhole();
}

WavePatternController& WaveManager::Launch(Template source, float gap, int waveIndex) {
    auto& pattern = Pools::Get(WavePatternController::kPool).Spawn(source).Require<WavePatternController>();
    // The pattern must be in place before Run, whose routine starts members by the height of their
    // placeholders.
    pattern.PlaceAboveField(gap);
    pattern.Install(gamePlayModeInfo->GetHpLevelOfEnemy(waveIndex), gamePlayModeInfo->GetAtkLevelOfEnemy(waveIndex));
    pattern.Run();
    return pattern;
}

Routine WaveManager::SpawnWaves() {
    while (true) {
        while (isPaused) co_await NextFrame();
        WavePatternController& pattern = StartWave();
        // Read before the wait, because the pattern may be back in its pool when the wait ends.
        const WaveType type = pattern.type;
        if (type == WaveType::Boss) {
            co_await FightBoss(&pattern);
        } else {
            co_await WavePatternController::MakingWay(&pattern);
        }
        // Waves that end during a speed-up are not counted, even if they were launched before it,
        // so a dash brings neither higher levels nor the endless boss nearer.
        if (!IsSpeedingUp()) {
            ++currentWaveIndex;
            BackgroundManager::Instance()->LerpSpeedTo(WaveManagerInfo::Current().scrollingSpeed());
        }
        if (type != WaveType::Boss) continue;
        // A story battle has no waves after its boss.
        if (gamePlayModeInfo->myType() == GamePlayModeInfo::TypeGamePlay::StoryMode) co_return;
        ScheduleEndlessBoss();
    }
}

// The boss's end wins the battle at once, inside the call that reports it, and the waves go on at their turn.
Routine WaveManager::FightBoss(Handle<WavePatternController> pattern) {
    GamePlayManager::GetInstance()->killBossInfo.BeginFight();
    // The boss's OnFinished is set here rather than awaited through MakingWay, since the win has
    // to be declared inside that very call.
    NextEvent<> beaten;
    pattern->OnFinished = {this, [this, reportBeaten = beaten.Listener()](IWaveController*) {
                               GamePlayManager::GetInstance()->SetUpEndGame(GamePlayManager::StatusEndGame::win,
                                                                            kSecondsFromBossToWin);
                               reportBeaten();
                           }};
    co_await beaten;
}

WavePatternController& WaveManager::StartWave() {
    const Template source = ChooseMainPattern();
    // Goes in after the main pattern is chosen but before its gap is worked out, since it widens
    // that gap. Nothing waits for the item wave; it comes down ahead of the main one.
    if (waveIndexToSpawnItem < currentWaveIndex && !IsSpeedingUp()) InsertItemWave();

    float gap = 0;
    // The first wave comes with no gap at all, its own start offset included.
    if (currentWaveIndex > 1) gap = gamePlayModeInfo->GetNewRandomDistanceBetweenWaves() + GapBefore(source);
    // A speed-up halves the whole gap, offsets included: 20 becomes 10.
    WavePatternController& pattern = Launch(source, IsSpeedingUp() ? gap / 2 : gap, currentWaveIndex);
    offsetAtEndOfLastWave = pattern.offsetAtEnd;
    return pattern;
}

Template WaveManager::ChooseMainPattern() {
    // The order sets the priority: a speed-up holds back a boss that is due, and a due boss comes
    // even when test patterns are listed.
    if (IsSpeedingUp()) return List_Extension::GetRandom(waveSpawnedWhenSpeedUps);
    if (IsBossDue()) return List_Extension::GetRandom(rules.PatternsOf(WaveType::Boss));
    if (!testWavePatterns.empty()) return List_Extension::GetRandom(testWavePatterns);
    return SelectWavePatternFromRules();
}

void WaveManager::InsertItemWave() {
    Template source = wavePatternCrateTemplate;
    // The count includes survivor waves. If each draw is 3, three crate waves come first, the
    // fourth item wave brings survivors and sets the mark to 6, and from then on two crate waves
    // lie between survivors.
    if (numberOfWaveItemSpawned >= replaceItemWithSurvivorAtWaveItem) {
        source = wavePatternSurvivorTemplate;
        replaceItemWithSurvivorAtWaveItem =
            numberOfWaveItemSpawned + gamePlayModeInfo->numberOfWaveToReplaceItemWithSurvivor.DrawWhole();
    }
    const WavePatternController& pattern = Launch(source, GapBefore(source), currentWaveIndex);
    // The main wave must clear the item wave's offsets too. After an end offset of 4, an item wave
    // with 2 and 3 starts at 6 and leaves 9; a main wave with a start offset of 1 and a drawn
    // distance of 10 then starts at 20.
    offsetAtEndOfLastWave += pattern.offsetAtStart + pattern.offsetAtEnd;
    // Compared strictly in StartWave: a draw of 2 at wave 5 gives 7, so the next item wave comes
    // with wave 8.
    waveIndexToSpawnItem = currentWaveIndex + gamePlayModeInfo->WaveIndexToSpawnItemAgain.DrawWhole();
    ++numberOfWaveItemSpawned;
}

float WaveManager::GapBefore(Template pattern) const {
    return offsetAtEndOfLastWave + pattern.Prototype().Require<WavePatternController>().offsetAtStart;
}

bool WaveManager::IsBossDue() const {
    // Reaching or passing either threshold is enough, so a boss held back by a speed-up is still
    // due afterwards.
    return currentWaveIndex >= waveIndexToFightBoss ||
           GamePlayManager::GetInstance()->collectionInfo.TotalScore() >= requiredScoreToMeetBoss;
}

void WaveManager::ScheduleEndlessBoss() {
    if (const auto* endless = dynamic_cast<const GamePlayMode_EndlessMode_Info*>(gamePlayModeInfo)) {
        // At least one wave ahead, or a draw of 0 would make the boss due again at once. After a
        // boss at wave 12 the index is 13, and a draw of 10 sets the next for wave 23.
        waveIndexToFightBoss = currentWaveIndex + std::max(1, endless->rdNumWaveToFightBoss.DrawWhole());
    }
}
