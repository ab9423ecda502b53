// A pet's weapon parameters. A pet or gun casts its configuration's `basicParameterInfo` to the kind that it needs.
#pragma once

#include <memory>
#include <vector>

#include "data/config/StatusEffectInfo.h"

// Defines a small tree of parameter sets that are built from data and then held through a pointer
// to their common base. One branch carries the gun values with their per-level getters, and some
// pets extend it with fields of their own. The sets for pets 29 and 32 hang directly from the base
// and have no gun values. Code that holds the base pointer must therefore know, or test, which
// kind it has before it reads anything.
class DataNode;

struct Zorv_IParameterInfo {
    // Being virtual, it also makes the type polymorphic, which a dynamic cast from the base
    // pointer to a concrete set depends on.
    virtual ~Zorv_IParameterInfo() = default;

    // In data, the field `type` names the class.
    static std::shared_ptr<Zorv_IParameterInfo> ReadVariant(const DataNode& node);
};
// Empty, yet needed: the derived sets name this struct as their base, and Boost.Describe finds
// inherited members through the base's own description.
BOOST_DESCRIBE_STRUCT(Zorv_IParameterInfo, (), ())

// Each value is basic + additional for every level above the first.
struct Zorv_DefaultParameterInfo : Zorv_IParameterInfo {
    float basicDamage = 0;
    float additionalDamage = 0;
    float basicArmorPierceDamage = 0;
    float additionalArmorPierceDamage = 0;
    // Separate from the pair below: GetAtkSppedAtLevel does not read it, so changing it leaves
    // that result as it was.
    float atkSpped = 0;
    float basicAtkSpped = 0;  // Shots a second.
    float additionalAtkSpped = 0;
    float basicCriticalChance = 0;  // Percent.
    float additionalCriticalChance = 0;
    float basicSizeOfBullet = 0;
    float additionalSizeOfBullet = 0;
    // Both effects are held by value, so they exist in every set of this branch, with their own
    // defaults if nothing else is given.
    FreezeStatusEffectInfo freezeStatusEffectInfo;
    PoisonStatusEffectInfo poisonStatusEffectInfo;

    float GetDamageAtLevel(int level) const;
    float GetArmorPierceDamageAtLevel(int level) const;
    float GetCriticalChanceAtLevel(int level) const;
    float GetAtkSppedAtLevel(int level) const;
    float GetSizeBulletAtLevel(int level) const;
};
// Boost.Describe sees only what is listed here. A field added to the struct but not to this list
// stays invisible to code that works from the description.
BOOST_DESCRIBE_STRUCT(Zorv_DefaultParameterInfo, (Zorv_IParameterInfo),
                      (basicDamage, additionalDamage, basicArmorPierceDamage, additionalArmorPierceDamage, atkSpped,
                       basicAtkSpped, additionalAtkSpped, basicCriticalChance, additionalCriticalChance,
                       basicSizeOfBullet, additionalSizeOfBullet, freezeStatusEffectInfo, poisonStatusEffectInfo))

struct Zorv_Parameter_Pet13_Info : Zorv_DefaultParameterInfo {
    float basicFireballDamage = 0;
    float additionalFireballDamage = 0;
};
BOOST_DESCRIBE_STRUCT(Zorv_Parameter_Pet13_Info, (Zorv_DefaultParameterInfo),
                      (basicFireballDamage, additionalFireballDamage))

struct Zorv_Parameter_Pet28_Info : Zorv_DefaultParameterInfo {
    float iceBlastChance = 0;
};
BOOST_DESCRIBE_STRUCT(Zorv_Parameter_Pet28_Info, (Zorv_DefaultParameterInfo), (iceBlastChance))

struct Zorv_PetLearnerParameterInfo : Zorv_DefaultParameterInfo {
    // Level 1 reads entry 0, so a pet that can reach level 4 needs four entries.
    std::vector<float> percentPowerUpTimeBonus;  // By level - 1.
};
BOOST_DESCRIBE_STRUCT(Zorv_PetLearnerParameterInfo, (Zorv_DefaultParameterInfo), (percentPowerUpTimeBonus))

struct Zorv_Parameter_Pet29_Info : Zorv_IParameterInfo {
    // Since this set does not derive from Zorv_DefaultParameterInfo, a dynamic pointer cast to
    // that type gives null for it.
    float basicCooldownToThrowItem = 0;
    float decreaseCooldownToThrowItem = 0;
};
BOOST_DESCRIBE_STRUCT(Zorv_Parameter_Pet29_Info, (Zorv_IParameterInfo),
                      (basicCooldownToThrowItem, decreaseCooldownToThrowItem))

struct Zorv_Parameter_Pet32_Info : Zorv_IParameterInfo {
    // Three entries cover levels 1 to 3. Here too there is no gun branch to cast to.
    std::vector<float> cooldownToCreateShield;  // Seconds, by level - 1.
};
BOOST_DESCRIBE_STRUCT(Zorv_Parameter_Pet32_Info, (Zorv_IParameterInfo), (cooldownToCreateShield))
