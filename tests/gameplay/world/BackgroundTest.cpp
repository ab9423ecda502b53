/*
 * Scrolls one background tile for 600 frames and checks that its two copies stay one tile height
 * apart, that the speed settles at the last target given, and that a stopped ground reports zero.
 */
#include "data/config/GamePlayModeInfo.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/world/Background.h"
#include "gameplay/world/BackgroundManager.h"
#include "support/WorldTest.h"

using BackgroundTest = WorldTest;

TEST_F(BackgroundTest, OneTileIsDoubledAndTheTwoTakeTurnsWithoutAGap) {
    StaticObj::ReCalculateGamePlayRect();
    GamePlayModeInfo mode;
    mode.backgrounds = {Define("Background: {height: 60}")};
    auto& ground = Make("BackgroundManager: {}").Require<BackgroundManager>();
    ground.InstallWorld(mode);
    ASSERT_EQ(ground.backgrounds.size(), 2);
    EXPECT_EQ(ground.backgrounds[1]->Position().z, 70);

    ground.LerpSpeedTo(5);
    ground.LerpSpeedTo(50);
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        const float first = ground.backgrounds[0]->TopEdge(), second = ground.backgrounds[1]->TopEdge();
        ASSERT_NEAR(std::abs(first - second), 60, 0.01);
        // The lower of the two top edges stays within (-20, 40], a span of exactly one 60-high
        // tile, so a tile reaching -20 has to move past the other.
        ASSERT_GT(std::min(first, second), -20);
        ASSERT_LE(std::min(first, second), 40);
    }
    EXPECT_NEAR(ground.speed(), 50, 0.01);
    ground.isMoving = false;
    EXPECT_EQ(BackgroundManager::GroundSpeed(), 0);
}
