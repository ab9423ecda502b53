/*
 * Checks the field's helpers in isolation: bounds and overlap tests, number formatting, damped
 * movement, a bouncing body and a drift along the field. The static functions take literal values
 * chosen to sit just on or just past a limit. The movers are installed, then started with Run, and
 * then advanced by simulated seconds, so their expected positions follow from speed times time.
 */
#include "engine/scene/Template.h"
#include "gameplay/field/FieldDrift.h"
#include "gameplay/field/MyPhysic2DController.h"
#include "gameplay/field/SmoothDamp.h"
#include "gameplay/field/StaticObj.h"
#include "support/WorldTest.h"

using FieldTest = WorldTest;

TEST_F(FieldTest, WhatTouchesAnEdgeIsStillInside) {
    StaticObj::ReCalculateGamePlayRect();
    EXPECT_EQ(StaticObj::gamePlayRect, (Rect{-7.25f, -20, 14.5f, 60}));
    // The second argument is a full size, not a half extent: the left edge lies at 7.75 - 0.5 =
    // 7.25, exactly on the rect's right edge of -7.25 + 14.5.
    EXPECT_FALSE(StaticObj::IsOutOfCamera({7.75f, 0, 0}, {1, 1}));
    EXPECT_TRUE(StaticObj::IsOutOfCamera({7.76f, 0, 0}, {1, 1}));
    EXPECT_TRUE(StaticObj::IsOutOfCamera({0, 0, -21}, {9, 1}));
    // The rect spans x and z, so a height of 99 has no influence.
    EXPECT_FALSE(StaticObj::IsOutOfCamera({0, 99, 0}, {1, 1}));

    // The offset of 1 in the first rect leaves the two, each 2 deep, exactly 2 apart in z, so they
    // touch; without it they are 3 apart. The height of 5 does not count.
    EXPECT_TRUE(StaticObj::IsOverLap({0, 0, 0}, {0, 1, 2, 2}, {0, 5, 3}, {0, 0, 2, 2}));
    EXPECT_FALSE(StaticObj::IsOverLap({0, 0, 0}, {0, 0, 2, 2}, {0, 0, 3}, {0, 0, 2, 2}));
    // The rect's nearest corner is (1, 1), about 1.414 from the centre, so a radius of 1.4 just
    // misses it although the circle's bounding box would overlap.
    EXPECT_FALSE(StaticObj::IsOverLap(Circle{{2, 2}, 1.4f}, Rect{0, 0, 1, 1}));
}

TEST_F(FieldTest, AmountsAreWrittenInGroupsOfThree) {
    EXPECT_EQ(StaticObj::convertMoneyToLocalLocale(999), "999");
    // Rounding comes before grouping, because the carry to 1000000 adds a digit and with it
    // another separator.
    EXPECT_EQ(StaticObj::convertMoneyToLocalLocale(999999.5), "1,000,000");
    EXPECT_EQ(StaticObj::convertMoneyToLocalLocale(-123456), "-123,456");
    EXPECT_EQ(StaticObj::ToFixed(1234.5f, 2), "1,234.50");
}

TEST_F(FieldTest, SmoothDampKeepsToItsSpeedLimitAndNeverOvershoots) {
    float value = 0, velocity = 0;
    // 900 steps are 15 seconds. At 10 units a second the distance of 100 takes at least 10, which
    // leaves time for the slow approach at the end.
    for (int step = 0; step < 900; ++step) {
        const float next = SmoothDamp(value, 100, velocity, 0.5f, 1 / 60.0f, 10);
        // The limit allows 10 / 60, about 0.167, in a step; the extra 1% absorbs float rounding.
        ASSERT_LE(next - value, 10 / 60.0f * 1.01f);
        ASSERT_LE(next, 100);
        value = next;
    }
    EXPECT_NEAR(value, 100, 0.01);
}

TEST_F(FieldTest, GoldBouncesForEverAndTurnsTowardsTheShipAfterLanding) {
    SceneObject& coin = Make("{MyCollider2D: {}, MyPhysic2DController: {myCollider: ., myTransform: .}}");
    auto& motion = coin.Require<MyPhysic2DController>();
    motion.Install();
    motion.AddForce({0, 10, 5});
    motion.isGoldMove = true;
    motion.Run();
    RunSeconds(1.1);
    EXPECT_EQ(motion.touchGroundCount, 1);
    // The coin keeps its forward speed of 5 until it lands, so after about a second it has covered
    // about 5 units.
    EXPECT_NEAR(coin.Position().z, 5, 0.2);
    RunSeconds(1);
    EXPECT_EQ(motion.touchGroundCount, 2);
    EXPECT_LT(motion.veclocity.z, -8);
    // A strong upward speed after the second landing shows that the bounce does not die away.
    EXPECT_GT(motion.veclocity.y, 5);
}

TEST_F(FieldTest, ADriftHoldsStillWithTheFieldAndArrivesOnce) {
    SceneObject& object = SceneObject::Create("Smoke");
    int arrivals = 0;
    FieldDrift drift;
    drift.Install(10);
    // At speed 10 the first second covers half of the way to -20, which is where the hold below
    // must keep the object.
    drift.Run(object, -20, {&object, [&] { ++arrivals; }});
    RunSeconds(1);
    // Outside a battle the field's speed is 0.
    drift.OnChangeWhenSlowSpeedWave();
    RunSeconds(5);
    EXPECT_NEAR(object.Position().z, -10, 0.2);
    EXPECT_EQ(arrivals, 0);

    drift.OnChangeWhenShipStopUseSpeedUp();
    RunSeconds(1.1);
    // A change of speed after the arrival must neither move the object again nor report a second
    // arrival.
    drift.OnChangeWhenShipStopUseSpeedUp();
    RunSeconds(1);
    EXPECT_EQ(object.Position().z, -20);
    EXPECT_EQ(arrivals, 1);
}
