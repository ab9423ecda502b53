// The base of a survivor's weapon. While its object is active it fires on a fixed period after a random first delay,
// each time waiting for the survivor's "Fire" animation to reach its moment of release.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Animator;

// Goes beside the survivor's animator, whose "Fire" clip raises Release.
class WeaponAnimationEvent : public Component {
    COMPONENT(WeaponAnimationEvent, Component)

public:
    Event<> Release;
};

class SurvivorAttack : public Component {
    COMPONENT(SurvivorAttack, Component)

public:
    // The survivor's power, of which the weapon deals its share.
    void SetBaseAttackDamage(float power) { attackDamage = attackDamageRatio * power; }

    void OnEnable() override;

    float delayBetweenAttacks = 5;
    float attackDamageRatio = 1;
    float attackDamage = 0;

protected:
    virtual void Fire() = 0;

private:
    Routine KeepFiring();

    Handle<Animator> animator;  // Without one it fires at once.
    Handle<WeaponAnimationEvent> animationEvent;
};
