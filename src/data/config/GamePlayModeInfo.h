// The settings of one kind of battle: its content, and how it gets harder wave by wave. The battle manager picks a
// record and the wave system asks it.
#pragma once

#include <cstdint>
#include <vector>

#include "data/config/CombatTypes.h"
#include "data/config/RandomValue.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/scene/Template.h"

// One step of a battle's cycle of wave kinds.
struct GamePlayWaveTypeRule {
    static constexpr bool kAmountsOnly = true;
    WaveType waveType = WaveType::Zombie;
    int minNumberOfWave = 0;
    int maxNumberOfWave = 0;
    float percentReduceDifficultyAfterThisWave = 0;
};
BOOST_DESCRIBE_STRUCT(GamePlayWaveTypeRule, (),
                      (waveType, minNumberOfWave, maxNumberOfWave, percentReduceDifficultyAfterThisWave))

struct GamePlayModeInfo {
    static constexpr bool kAmountsOnly = true;
    enum class TypeGamePlay { Endless, StoryMode };

    std::vector<AudioClip> playbackList;
    std::vector<Template> backgrounds;  // Tiles, each carrying a Background.
    Color skyboxColor;
    std::vector<Template> wavePatterns;  // Each carries a WavePatternController.

    // level = offset + (wave * multiplier) ^ exponent
    float enemyHpLevelOffset = 0;
    float enemyHpLevelMultiplier = 0;
    float enemyHpLevelPowExponent = 0;
    float enemyAtkLevelOffset = 0;
    float enemyAtkLevelMultiplier = 0;
    float enemyAtkLevelPowExponent = 0;

    std::vector<GamePlayWaveTypeRule> waveTypeRules;

    // difficulty = offset + min + (max - min) * (1 - e ^ (-wave * k))
    float difficultMax = 0;
    float difficultMin = 0;
    float difficultK = 0;
    float difficultOffset = 0;

    float scrollingSpeedBase = 0;
    float percentIncreaseScrollingSpeedPerLevel = 0;
    RandomValue rdDistanceBetweenWaves;
    RandomValue waveIndexToSpawn1stItem{1, 2};
    RandomValue WaveIndexToSpawnItemAgain{2, 3};
    RandomValue WaveIndexToSpawn1stVehicle{15, 15};
    RandomValue WaveIndexToSpawnVehicleAgain{20, 30};
    RandomValue numberOfWaveToReplaceItemWithSurvivor{2, 3};
    float monsterHP = 0;  // Of an unarmoured monster at level 1.

    virtual ~GamePlayModeInfo() = default;
    virtual TypeGamePlay myType() const { return TypeGamePlay::Endless; }
    virtual int GetHpLevelOfEnemy(int indexWave) const;
    int GetAtkLevelOfEnemy(int indexWave) const;
    float GetScrollingSpeed(int atkLv) const;
    float GetNewRandomDistanceBetweenWaves() const { return rdDistanceBetweenWaves.Draw(); }
    // One of the pieces at random; no clip when the mode has no music.
    AudioClip GetPlayback() const;
    // The difficulties of the patterns that suit a wave.
    RandomValue GetDifficultRange(int waveIndex) const;
    // Replaces the rules with a plain cycle, to try patterns out.
    void GenerateTestWaveTypeRules();
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(GamePlayModeInfo, (),
                      (playbackList, backgrounds, skyboxColor, wavePatterns, enemyHpLevelOffset, enemyHpLevelMultiplier,
                       enemyHpLevelPowExponent, enemyAtkLevelOffset, enemyAtkLevelMultiplier, enemyAtkLevelPowExponent,
                       waveTypeRules, difficultMax, difficultMin, difficultK, difficultOffset, scrollingSpeedBase,
                       percentIncreaseScrollingSpeedPerLevel, rdDistanceBetweenWaves, waveIndexToSpawn1stItem,
                       WaveIndexToSpawnItemAgain, WaveIndexToSpawn1stVehicle, WaveIndexToSpawnVehicleAgain,
                       numberOfWaveToReplaceItemWithSurvivor, monsterHP))

// A battle that ends with the league's boss.
struct GamePlayMode_StoryMode_Info : GamePlayModeInfo {
    std::int64_t requiredScoreToMeetBoss = 0;
    IDBoss bossIDCanSummnon = IDBoss::boss00;
    CharacterElement elementOfBoss = CharacterElement::normal;

    TypeGamePlay myType() const override { return TypeGamePlay::StoryMode; }
};
BOOST_DESCRIBE_STRUCT(GamePlayMode_StoryMode_Info, (GamePlayModeInfo),
                      (requiredScoreToMeetBoss, bossIDCanSummnon, elementOfBoss))

// The top league's battle, which goes on from boss to boss until the ship is lost.
struct GamePlayMode_EndlessMode_Info : GamePlayModeInfo {
    RandomValue rdNumWaveToFightBoss;

    int GetHpLevelOfEnemy(int indexWave) const override { return indexWave; }
};
BOOST_DESCRIBE_STRUCT(GamePlayMode_EndlessMode_Info, (GamePlayModeInfo), (rdNumWaveToFightBoss))
