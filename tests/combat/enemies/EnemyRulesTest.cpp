/*
 * Checks the formulas for growth, rewards and drops against worked numbers, and the health bar on
 * an instance of its template.
 */
#include "combat/enemies/EnemyRules.h"

#include <set>

#include "combat/enemies/HealthBarController.h"
#include "engine/render/SpriteRenderer.h"
#include "support/WorldTest.h"

using testing::ElementsAre;

TEST(EnemyRulesTest, ValuesGrowFromTheSecondLevel) {
    EXPECT_FLOAT_EQ(ScaledByLevel(1.5f, 10, 1), 1.5f);
    // Twenty levels above the first add 20 times 10 percent, so 1.5 triples to 4.5.
    EXPECT_FLOAT_EQ(ScaledByLevel(1.5f, 10, 21), 4.5f);
    EXPECT_EQ(ScoreAtLevel(7, 10, 2), 8);
    EXPECT_FLOAT_EQ(BulletSpeedBonus(0.01f, 1), 0);
    // Growth stops before level 300: 299 steps of 0.01 would make 2.99, and 1.99 is 199 of them.
    EXPECT_FLOAT_EQ(BulletSpeedBonus(0.01f, 300), 1.99f);
}

TEST(EnemyRulesTest, AKillPaysByTheShipAndItsPowers) {
    const struct {
        KillConditions conditions;
        int score;
        const char* text;
    } cases[] = {
        {{}, 7, "7"},
        {{.shipMultiplier = 1.5f}, 10, "10"},
        {{.shipMultiplier = 1.5f, .isDoubleScore = true}, 21, "2x\n21"},
        {{.shipMultiplier = 2, .finalDashBonus = 0.5}, 20, "20"},
    };
    // Doubling comes before the fraction is cut: 7 x 1.5 is 10.5 and pays 10, but doubled it pays
    // 21. The dash row gives 20 and not 7 x 2 x 1.5 = 21, as its bonus is cut to a whole number
    // before the ship's factor.
    for (const auto& [conditions, score, text] : cases) {
        const KillReward reward = RewardForKill(7, conditions);
        EXPECT_EQ(reward.score, score);
        EXPECT_EQ(reward.popupText, text);
    }
}

TEST(EnemyRulesTest, TheUpperBoundOfADropIsExcluded) {
    const auto counts = [](int min, int max) {
        std::set<int> seen;
        // A hundred draws make it practically certain that each possible count turns up. The set
        // sorts them for ElementsAre.
        for (int i = 0; i < 100; ++i) seen.insert(DrawDropCount(min, max));
        return seen;
    };
    EXPECT_THAT(counts(1, 3), ElementsAre(1, 2));
    EXPECT_THAT(counts(2, 2), ElementsAre(2));
    // A maximum below the minimum yields no drop.
    EXPECT_THAT(counts(3, 2), ElementsAre(0));
}

using HealthBarTest = WorldTest;

TEST_F(HealthBarTest, TheFillFollowsTheHealthWithinItsInstalledMaximum) {
    auto& bar = Template("HealthBars/Bar").Make<HealthBarController>();
    const auto fillAt = [&](float health) {
        bar.SetHealth(health);
        return bar.objectCenterRenderder->Object().LocalScale().x;
    };
    bar.Install(200);
    // Without a reset, the second maximum is ignored: 50 of 200 fills a quarter. After the reset
    // 300 holds, and 150 fills half.
    bar.Install(300);
    EXPECT_FLOAT_EQ(fillAt(50), 0.25f);
    EXPECT_FLOAT_EQ(fillAt(-30), 0);
    EXPECT_FLOAT_EQ(fillAt(500), 1);

    bar.Reset();
    bar.Install(300);
    EXPECT_FLOAT_EQ(fillAt(150), 0.5f);
}
