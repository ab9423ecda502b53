// A skill that a pick-up gun can draw from the battle's pool.
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Template.h"

enum class GunPassiveSkillId {
    IncreasePercentDamage = 0,
    IncreasePercentAttackSpeed = 1,
    IncreaseArmorPieceDamage = 2,
    ShotRow2Bullet = 10,
    ShotRow3Bullet = 11,
    ShotColumn3Bullet = 12,
};
BOOST_DESCRIBE_ENUM(GunPassiveSkillId, IncreasePercentDamage, IncreasePercentAttackSpeed, IncreaseArmorPieceDamage,
                    ShotRow2Bullet, ShotRow3Bullet, ShotColumn3Bullet)

struct GunPassiveSkillInfo {
    GunPassiveSkillId id = GunPassiveSkillId::IncreasePercentDamage;
    float value = 0;
    Template gunTemplate;  // The extra gun of a row or column skill.
};
BOOST_DESCRIBE_STRUCT(GunPassiveSkillInfo, (), (id, value, gunTemplate))
