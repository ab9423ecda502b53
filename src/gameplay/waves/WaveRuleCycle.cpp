/*
 * Groups the record's patterns by type once, then serves each call to Select from the current rule
 * until that rule has given its drawn number of waves. A multiplier scales the wave's difficulty
 * range; it rises with each wave counted and shifts again when a rule ends. This state carries
 * over between calls, so a result depends on the calls before it as well as on the wave index.
 */
#include "gameplay/waves/WaveRuleCycle.h"

#include <algorithm>

#include "core/helpers/List_Extension.h"
#include "data/config/GamePlayModeInfo.h"
#include "gameplay/waves/WavePatternController.h"

namespace {

constexpr float kLowestMultiplier = 0.3f;
constexpr float kMultiplierGainPerWave = 0.1f;
constexpr float kWidening = 1.5f;

const WavePatternController& PatternOf(Template pattern) {
    return pattern.Prototype().Require<WavePatternController>();
}

// Widens the range until it takes in one of the patterns.
Template PickInRange(const std::vector<Template>& patterns, float low, float high) {
    std::vector<Template> suitable;
    // A range of 10 to 20 becomes about 5.7 to 31, then 2.8 to 47.5. The added 1 lets a range of 0
    // to 0 grow too. The patterns must not be empty, or the loop would never end.
    for (; suitable.empty(); low = low / kWidening - 1, high = high * kWidening + 1) {
        std::ranges::copy_if(patterns, std::back_inserter(suitable), [&](Template pattern) {
            const float difficulty = PatternOf(pattern).difficulty;
            return low <= difficulty && difficulty <= high;
        });
    }
    return List_Extension::GetRandom(suitable);
}

}  // namespace

WaveRuleCycle::WaveRuleCycle(const GamePlayModeInfo& record) : mode(&record) {
    for (Template pattern : record.wavePatterns) patternsByType[PatternOf(pattern).type].push_back(pattern);
}

Template WaveRuleCycle::Select(int waveIndex) {
    while (true) {
        while (waveIndexOfCurrentWaveType >= numberOfWaveOfCurrentWaveType) StartNextRule();
        // Counted before the patterns are looked up, so a rule whose type has none uses up its
        // waves and the loop moves on.
        ++waveIndexOfCurrentWaveType;
        const RandomValue range = mode->GetDifficultRange(waveIndex);
        // Taken before the shift, so the gain counts from the next wave.
        const float multiplier = difficultyMultiplier;
        ShiftMultiplier(kMultiplierGainPerWave);
        const std::vector<Template>& patterns = PatternsOf(mode->waveTypeRules[waveTypeRuleIndex].waveType);
        if (!patterns.empty()) return PickInRange(patterns, range.min * multiplier, range.max * multiplier);
    }
}

void WaveRuleCycle::StartNextRule() {
    const std::vector<GamePlayWaveTypeRule>& rules = mode->waveTypeRules;
    // Skips the index of -1 before the first rule, and a rule that drew no waves.
    if (numberOfWaveOfCurrentWaveType > 0) {
        ShiftMultiplier(-rules[waveTypeRuleIndex].percentReduceDifficultyAfterThisWave / 100);
    }
    waveTypeRuleIndex = (waveTypeRuleIndex + 1) % static_cast<int>(rules.size());
    const GamePlayWaveTypeRule& rule = rules[waveTypeRuleIndex];
    waveIndexOfCurrentWaveType = 0;
    numberOfWaveOfCurrentWaveType = Random::Range(rule.minNumberOfWave, rule.maxNumberOfWave + 1);
}

void WaveRuleCycle::ShiftMultiplier(float change) {
    difficultyMultiplier = std::clamp(difficultyMultiplier + change, kLowestMultiplier, 1.0f);
}
