// The freeze and poison values that a particle gun copies into its bullets. Each grows linearly with the gun's level.
#pragma once

#include <boost/describe.hpp>

// Holds the level by which the derived effects scale. Current values are computed on each call and
// not stored, so a new level shows in the next reading.
struct IStatusEffectInfo {
    static constexpr bool kAmountsOnly = true;
    enum class TypeStatusEffect { poison, freeze };

    // Counted from 1, the level at which the basic amounts apply unchanged.
    int level = 1;

    virtual ~IStatusEffectInfo() = default;
    virtual TypeStatusEffect type() const = 0;
    // Zeroes every amount; the level stays.
    virtual void ResetData() {}
    // Changes the level alone and keeps the amounts. The derived structs declare their own Init,
    // which would hide this one without their using declarations.
    void Init(int newLevel) { level = newLevel; }

protected:
    // Level 1 gives the basic amount. With basic 10 and additional 2, level 4 gives 10 + 2 * 3 =
    // 16.
    float AtLevel(float basic, float additional) const { return basic + additional * static_cast<float>(level - 1); }
};

struct FreezeStatusEffectInfo : IStatusEffectInfo {
    float basicFreezingChance = 0;
    float basicTimeFreezing = 0;
    float basicSlowChance = 0;
    float basicTimeSlow = 0;
    float basicPercentSpeedSlow = 0;
    float additionalFreezingChance = 0;
    float additionalTimeFreezing = 0;
    float additionalSlowChance = 0;
    float additionalTimeSlow = 0;
    float additionalPercentSpeedSlow = 0;

    TypeStatusEffect type() const override { return TypeStatusEffect::freeze; }
    // The empty braces make a record with every amount 0. The level is passed by value, so it
    // survives the assignment inside Init, which would otherwise leave it at the default 1.
    void ResetData() override { Init({}, level); }
    using IStatusEffectInfo::Init;
    void Init(const FreezeStatusEffectInfo& otherInfo, int newLevel) {
        *this = otherInfo;
        // Has to follow the assignment, which also copies the level of otherInfo.
        level = newLevel;
    }

    float currentFreezingChance() const { return AtLevel(basicFreezingChance, additionalFreezingChance); }
    float currentTimeFreezing() const { return AtLevel(basicTimeFreezing, additionalTimeFreezing); }
    float currentSlowChance() const { return AtLevel(basicSlowChance, additionalSlowChance); }
    float currentTimeSlow() const { return AtLevel(basicTimeSlow, additionalTimeSlow); }
    float currentPercentSpeedSlow() const { return AtLevel(basicPercentSpeedSlow, additionalPercentSpeedSlow); }
};
// The inherited level is not described, so it is set through Init and not by code that walks these
// fields.
BOOST_DESCRIBE_STRUCT(FreezeStatusEffectInfo, (),
                      (basicFreezingChance, basicTimeFreezing, basicSlowChance, basicTimeSlow, basicPercentSpeedSlow,
                       additionalFreezingChance, additionalTimeFreezing, additionalSlowChance, additionalTimeSlow,
                       additionalPercentSpeedSlow))

struct PoisonStatusEffectInfo : IStatusEffectInfo {
    float basicPoisonChance = 0;
    float basicTimePoison = 0;
    float basicDamagePoison = 0;
    float additionalPoisonChance = 0;
    float additionalTimePoison = 0;
    float additionalDamagePoison = 0;

    TypeStatusEffect type() const override { return TypeStatusEffect::poison; }
    // Resets by copying a default record over this one, with the present level handed along to be
    // restored.
    void ResetData() override { Init({}, level); }
    using IStatusEffectInfo::Init;
    void Init(const PoisonStatusEffectInfo& otherInfo, int newLevel) {
        *this = otherInfo;
        level = newLevel;
    }

    float currentPoisonChance() const { return AtLevel(basicPoisonChance, additionalPoisonChance); }
    float currentTimePoison() const { return AtLevel(basicTimePoison, additionalTimePoison); }
    // With basic 5 and additional 1.5, level 3 gives 5 + 1.5 * 2 = 8.
    float currentDamagePoison() const { return AtLevel(basicDamagePoison, additionalDamagePoison); }
};
BOOST_DESCRIBE_STRUCT(PoisonStatusEffectInfo, (),
                      (basicPoisonChance, basicTimePoison, basicDamagePoison, additionalPoisonChance,
                       additionalTimePoison, additionalDamagePoison))
