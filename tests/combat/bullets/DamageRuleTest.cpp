/*
 * Pins down the arithmetic of a hit, first in ComputeHitDamage, where the critical roll is an
 * argument, and then in BulletInfo, which keeps a roll of its own until it is reset.
 */
#include "combat/bullets/DamageRule.h"

#include "combat/bullets/BulletInfo.h"
#include "support/WorldTest.h"

namespace {

using Shot = BulletElement;
using Target = CharacterElement;

TEST(DamageRule, ElementsAddTheirBonus) {
    // A hit of 10 against normal, fire, ice and steel.
    const std::pair<Shot, std::array<float, 4>> rows[] = {
        {Shot::normal, {10, 10, 10, 10}},    {Shot::fire, {15, 10, 20, 10}}, {Shot::ice, {10, 20, 10, 15}},
        {Shot::lightning, {10, 10, 10, 30}}, {Shot::dark, {15, 15, 15, 15}},
    };
    for (const auto& [element, totals] : rows) {
        // A chance of 0 leaves the element's bonus alone to be seen. The cast relies on
        // CharacterElement numbering normal, fire, ice and steel from 0 to 3.
        for (int target = 0; target < 4; ++target) {
            EXPECT_EQ(ComputeHitDamage(10, element, Target(target), 0, 0).total, totals[target])
                << int(element) << " against " << target;
        }
    }
}

TEST(DamageRule, EachCriticalAddsHalfAndTheSumIsRoundedUp) {
    const struct {
        float base, chance;
        int roll;
        float total;
    } cases[] = {
        {10, 0, 0, 20},    {10, 30, 29, 30},  {10, 30, 30, 20},   {10, 100, 99, 30},
        {10, 100, 0, 30},  {10, 130, 12, 40}, {10, 130, 30, 30},  {10, 250, 49, 50},
        {10, 250, 50, 40}, {3.65f, 0, 0, 8},  {1.5f, 0.5f, 0, 5},
    };
    // Fire doubles 10 to 20 against ice, and each critical adds 10. A chance of 130 is one sure
    // critical and a second if the roll is below 30: roll 12 gives 40, roll 30 gives 30. The sum
    // is rounded up at the end, so 3.65 becomes 7.3 and then 8.
    for (const auto& hit : cases) {
        EXPECT_EQ(ComputeHitDamage(hit.base, Shot::fire, Target::ice, hit.chance, hit.roll).total, hit.total)
            << hit.base << " at " << hit.chance << "% with roll " << hit.roll;
    }
}

class CarrierTest : public WorldTest {};

TEST_F(CarrierTest, OneRollServesAllItsHitsAndItsExplosionUntilAReset) {
    auto& bullet =
        Make("BulletInfo: {damageBasic: 10, armorPierceDamage: 2, criticalChance: 50}").Require<BulletInfo>();
    auto& explosion = Make("BulletInfo: {}").Require<BulletInfo>();
    std::vector<float> outcomes;
    for (int life = 0; life < 30; ++life) {
        bullet.Reset();
        const float damage = bullet.GetTotalDamage(Target::normal, nullptr, false);
        explosion.CopyDamageFrom(bullet);
        EXPECT_EQ(explosion.GetTotalDamage(Target::normal, nullptr, false), damage);
        // Piercing damage is 2 to the basic 10, a fifth. It stays so in a critical, 3 to 15, only
        // if both use the same roll.
        EXPECT_EQ(bullet.GetArmorPierceDamage(Target::normal, nullptr), damage / 5);
        outcomes.push_back(damage);
    }
    // At a chance of 50, thirty resets practically always bring both outcomes.
    EXPECT_THAT(outcomes, testing::IsSupersetOf({10, 15}));
}

}  // namespace
