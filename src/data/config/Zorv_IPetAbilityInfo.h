// A skill that a pet can learn by being combined with another.
#pragma once

#include <string>

#include "data/config/RandomValue.h"
#include "engine/render/Sprite.h"

// Describes a learnable skill for the screens and, in a second small struct, how a skill enters a
// pet's pool. The two are joined only by the Type value: a pool row holds the type and a weight,
// while the texts, avatar and value sit in the skill's own entry. Zorv_IPetInfo draws a row from
// its pool and returns just the type, from which the entry can then be looked up.
struct Zorv_IPetAbilityInfo {
    enum class Type {
        // The values count up from 0 by position, so fanOfPc00 is 14 and throwItems 23. Inserting
        // a skill in the middle renumbers those after it.
        applyFireElement,
        applyIceElement,
        applyLightningElement,
        applyDarkElement,
        increaseAttack,
        increaseCritical,
        increaseTimeUseMagnet,
        increaseTimeUseDoubleScore,
        increaseTimeUseDualShot,
        increaseTimeUsePowerShot,
        increasePercentDamageToPlayer,
        increasePercentCriticalToPlayer,
        percentScoreBonusWhenUsingFinalDash,
        percentGoldBonus,
        fanOfPc00,
        fanOfPc01,
        fanOfPc02,
        fanOfPc03,
        fanOfPc04,
        fanOfPc05,
        fanOfPc06,
        insomnia,
        shieldDestruction,
        throwItems
    };
    // Repeats the enumerators because Boost.Describe cannot find them alone; one that is left out
    // has no name to be converted to or from.
    BOOST_DESCRIBE_NESTED_ENUM(Type, applyFireElement, applyIceElement, applyLightningElement, applyDarkElement,
                               increaseAttack, increaseCritical, increaseTimeUseMagnet, increaseTimeUseDoubleScore,
                               increaseTimeUseDualShot, increaseTimeUsePowerShot, increasePercentDamageToPlayer,
                               increasePercentCriticalToPlayer, percentScoreBonusWhenUsingFinalDash, percentGoldBonus,
                               fanOfPc00, fanOfPc01, fanOfPc02, fanOfPc03, fanOfPc04, fanOfPc05, fanOfPc06, insomnia,
                               shieldDestruction, throwItems)

    Type myType = Type::applyFireElement;
    Sprite myAvatar;
    std::string myName;
    std::string myDescription;  // Screens append " by ", the value and the unit when the value is above 0.
    RandomValue rdValue;
    std::string unit;
};
BOOST_DESCRIBE_STRUCT(Zorv_IPetAbilityInfo, (), (myType, myAvatar, myName, myDescription, rdValue, unit))

// A row of a pet's skill pool.
struct PetAbilityTypeCanCreate {
    // The default is a real skill, so a row whose type was never set looks just like a fire row.
    Zorv_IPetAbilityInfo::Type abilityType = Zorv_IPetAbilityInfo::Type::applyFireElement;
    float weight = 0;
};
BOOST_DESCRIBE_STRUCT(PetAbilityTypeCanCreate, (), (abilityType, weight))
