// Fills the field with waves for the whole battle: chooses each pattern, slips crates and survivors in between, and
// brings the boss, by score in a story battle and every so many waves in an endless one. The battle manager calls
// Install as the battle starts, Run when the mission panel has gone, and Pause and Resume around its ends.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Template.h"
#include "gameplay/waves/TemplateSelectors.h"
#include "gameplay/waves/WaveRuleCycle.h"

class WavePatternController;

class WaveManager : public Component, public Singleton<WaveManager> {
    COMPONENT(WaveManager, Component)

public:
    void Install();
    void Run();
    // No new wave starts while paused.
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }

    // A breaking crate asks, and reports when it has dropped one.
    bool ShouldDropVehicle() const { return waveIndexToSpawnVehicle < currentWaveIndex; }
    void LogDropedVehicle();

    Template SelectWavePatternFromRules() { return rules.Select(currentWaveIndex); }

    // Spawns a pattern `gap` above the line at which members start, with that wave's levels, and runs it.
    WavePatternController& Launch(Template pattern, float gap, int waveIndex);

    void OnWake() override;
    void Validate() const override;

    // The remote monster_scale's default, at which a monster in battle has the scale that its template gives.
    static constexpr float kUsualMonsterScale = 2;
    static inline Vec3 monsterScale{kUsualMonsterScale};

    int currentWaveIndex = 1;
    bool isPaused = false;

private:
    static constexpr int kNever = std::numeric_limits<int>::max();

    Routine SpawnWaves();
    Routine FightBoss(Handle<WavePatternController> pattern);
    WavePatternController& StartWave();
    Template ChooseMainPattern();
    void InsertItemWave();
    bool IsBossDue() const;
    void ScheduleEndlessBoss();
    float GapBefore(Template pattern) const;

    Template wavePatternCrateTemplate;
    Template wavePatternSurvivorTemplate;
    std::vector<Template> waveSpawnedWhenSpeedUps;
    std::vector<TemplateAndStoryMapIndex> mainMonsterTemplates;
    std::vector<TemplateAndStoryMapIndex> bossTemplates;
    std::vector<Template> testWavePatterns;  // To try patterns out: any listed here replace the mode's rules.

    const GamePlayModeInfo* gamePlayModeInfo = nullptr;
    WaveRuleCycle rules;
    std::int64_t requiredScoreToMeetBoss = std::numeric_limits<std::int64_t>::max();
    int waveIndexToFightBoss = kNever;
    int waveIndexToSpawnItem = kNever;
    int waveIndexToSpawnVehicle = kNever;
    int numberOfWaveItemSpawned = 0;
    int replaceItemWithSurvivorAtWaveItem = kNever;
    float offsetAtEndOfLastWave = 0;
};
