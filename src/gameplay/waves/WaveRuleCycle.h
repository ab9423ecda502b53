// Walks round a mode record's wave-type rules and picks, for each wave, a pattern of the rule's type that suits the
// difficulty curve. The wave manager holds one for the battle.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/Template.h"

enum class WaveType;
struct GamePlayModeInfo;

class WaveRuleCycle {
public:
    WaveRuleCycle() = default;
    // The record must outlive the cycle. Its check at load makes sure that some rule gives a wave.
    explicit WaveRuleCycle(const GamePlayModeInfo& mode);

    Template Select(int waveIndex);
    const std::vector<Template>& PatternsOf(WaveType type) { return patternsByType[type]; }

private:
    void StartNextRule();
    void ShiftMultiplier(float change);

    const GamePlayModeInfo* mode = nullptr;
    std::map<WaveType, std::vector<Template>> patternsByType;
    int waveTypeRuleIndex = -1;
    int numberOfWaveOfCurrentWaveType = 0;
    int waveIndexOfCurrentWaveType = 0;
    float difficultyMultiplier = 1;  // Drops after a demanding rule, to give a breather, and climbs back wave by wave.
};
