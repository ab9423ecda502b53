/*
 * Computes a hit from base damage, element and critical roll, without keeping any state between
 * hits.
 */
#include "combat/bullets/DamageRule.h"

#include <cmath>

#include "engine/core/Random.h"

namespace {

constexpr float kCriticalShare = 0.5f;

// Against normal, fire, ice and steel.
constexpr PerElement<std::array<float, 4>> kBonusRatios{
    .normal = {0, 0, 0, 0},
    .fire = {0.5f, 0, 1, 0},
    .ice = {0, 1, 0, 0.5f},
    .lightning = {0, 0, 0, 2},
    .dark = {0.5f, 0.5f, 0.5f, 0.5f},
};

}  // namespace

float ElementBonusRatio(BulletElement element, CharacterElement targetElement) {
    // The enumerator's value is the column, so CharacterElement has to keep the table's order.
    return kBonusRatios.For(element).at(static_cast<std::size_t>(targetElement));
}

int CriticalCount(float criticalChance, float roll) {
    // A chance of 250 gives 3 with a roll of 30, and 2 with a roll of 50.
    return static_cast<int>(criticalChance / 100) + (roll < std::fmod(criticalChance, 100.0f) ? 1 : 0);
}

HitDamage ComputeHitDamage(float base, BulletElement element, CharacterElement targetElement, float criticalChance,
                           int roll) {
    HitDamage hit;
    hit.elementBonus = base * ElementBonusRatio(element, targetElement);
    const int criticals = CriticalCount(criticalChance, static_cast<float>(roll));
    hit.criticalBonus = (base + hit.elementBonus) * kCriticalShare * static_cast<float>(criticals);
    // Only the sum is rounded: 5 + 2.5 + 3.75 becomes 12.
    hit.total = std::ceil(base + hit.elementBonus + hit.criticalBonus);
    return hit;
}

int DrawCriticalRoll() { return Random::Range(0, 100); }
