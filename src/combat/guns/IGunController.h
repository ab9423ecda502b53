// The base of every gun. Ships, pets, spirits and bosses install, start, pause and stop their guns through it, without
// knowing their kind. It holds what a gun knows of its bullets at its current level.
#pragma once

#include "combat/bullets/BulletElement.h"
#include "engine/scene/Component.h"

struct Zorv_DefaultParameterInfo;

struct BonusFromPassiveSkill {
    float percentDamageBonus = 0;
    float criticalChanceBonus = 0;
    float armorPierceDamageBonus = 0;
    float percentAttackSpeedBonus = 0;
};

class IGunController : public Component {
    COMPONENT(IGunController, Component)

public:
    enum class State { none, shot };

    // How far the bullets fly. Owners set it after Install.
    virtual float CurrentRangeShot() const { return storedRange; }
    virtual void SetCurrentRangeShot(float range) { storedRange = range; }

    // Levels count from 1. One beyond the gun's table is refused with a logged error.
    virtual void Install(int /*lvBullet*/) {}
    virtual void SetUpShot() {}
    virtual void SetUpStopShot() {}
    virtual void PauseShot() {}
    virtual void ResumeShot() {}

    // Before Install: replaces that level's damage values and the rate of fire by those of a pet's configuration, so
    // that the gun deals what the hangar promises.
    virtual void TakeParameters(const Zorv_DefaultParameterInfo& /*parameters*/, int /*lvBullet*/) {}

    // With both bonuses.
    float currentDamage() const;
    float currentCriticalChance() const;
    float currentArmorPierceDamage() const;

    BulletElement elementOfBullet = BulletElement::normal;

    State state = State::none;
    int levelOfBullet = 1;
    float damageBasicOfBullet = 0;
    float basicCriticalChanceOfBullet = 0;
    float basicArmorPierceDamageOfBullet = 0;
    BonusFromPassiveSkill bonusFromPassiveSkill;
    // The abilities of the ship or pet, which outlast a change of passive skills.
    BonusFromPassiveSkill bonusFromOwner;

protected:
    // Logs the refusal.
    static bool AcceptsLevel(int level, int levelCount);

private:
    float storedRange = 0;
};
