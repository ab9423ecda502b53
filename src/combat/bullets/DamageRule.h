// The arithmetic of one hit, shared by every kind of damage carrier. Chances are in percent and rolls lie in 0..100.
#pragma once

#include "combat/bullets/BulletElement.h"
#include "data/config/CombatTypes.h"

struct HitDamage {
    float elementBonus = 0;
    float criticalBonus = 0;
    float total = 0;  // A whole number.
};

// The share of its base damage that an element adds against a target: 1 doubles the hit.
float ElementBonusRatio(BulletElement element, CharacterElement targetElement);

// One certain critical for every full 100 of the chance, and one more when the roll is below the rest.
int CriticalCount(float criticalChance, float roll);
inline bool IsCritical(float criticalChance, float roll) { return CriticalCount(criticalChance, roll) > 0; }

// Each critical adds half of the base and the element's bonus; the sum is rounded up.
HitDamage ComputeHitDamage(float base, BulletElement element, CharacterElement targetElement, float criticalChance,
                           int roll);

// A whole number from 0 to 99.
int DrawCriticalRoll();
