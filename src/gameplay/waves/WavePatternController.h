// One wave: a group of placeholders that scrolls down towards the field and starts each member as its placeholder
// crosses the activation line. It goes back to its pool when all its members have finished. The placeholders are its
// children, written out or drawn in a WaveLayout.
#pragma once

#include <vector>

#include "data/config/IWavePattern.h"
#include "engine/scene/Component.h"
#include "gameplay/waves/IWaveController.h"

class WavePlaceHolder;

struct SpawnedMonster {
    Handle<WavePlaceHolder> wavePlaceHolder;
    Handle<SceneObject> transformOfMonster;
    Handle<IWaveController> monster;
};

class WavePatternController : public Component, public IWaveController, public IWavePattern {
    COMPONENT(WavePatternController, Component)

public:
    static constexpr std::string_view kPool = "Waves";

    // The Z at which members start, just above the field.
    static float ActivationLine();
    // Puts the lowest placeholder `gap` above that line.
    void PlaceAboveField(float gap);

    void Install(int hpLevel, int atkLevel) override;
    void Run() override;
    std::string_view PoolName() const override { return kPool; }
    void OnRunningMonsterFinished(IWaveController* monster);
    void SelfDestroy();
    // Until the next wave may start: a duel once it is over, any other pattern once all its members have started.
    static Routine MakingWay(Handle<WavePatternController> pattern);

    // These bring the derived fields up to date, and run when the pattern wakes.
    void LinkAllMonsters();
    void SortMonsters();
    void CalculateSizeZ();

    void Validate() const override;
    void OnWake() override;

    ForOneLife<Callback<>, WavePatternController> onAllMonsterSpawned{this};
    float difficulty = 1;
    float offsetAtStart = 0;  // extra gaps before and after the pattern
    float offsetAtEnd = 0;
    bool isPaused = false;

    std::vector<Handle<WavePlaceHolder>> monsters;  // lowest first
    float sizeZ = 0;
    float centerZ = 0;
    std::vector<SpawnedMonster> spawnedMonsters;

private:
    Routine SpawnMonster();
    void StartMember(const SpawnedMonster& member);

    std::vector<Handle<IWaveController>> runningMonsters;
    std::size_t finishedMonsters = 0;
};
