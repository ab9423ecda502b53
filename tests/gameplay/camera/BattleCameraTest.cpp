/*
 * Checks in a running battle that the camera follows the ship, backs away for survivors and frames
 * the field in windows of different shapes.
 */
#include "combat/ship/PcPlayerControler.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/survivors/SurvivorGroup.h"
#include "support/BattleTest.h"

namespace {

using BattleCameraTest = BattleTest;

TEST_F(BattleCameraTest, LeansAfterTheShipAndBacksOffForSurvivors) {
    BeginBattle();
    const Vec3 before = Camera::Main()->Position();
    // Gives the group a member, the reason for the camera to move back along z.
    Ship().droneGroup->CreateDrone(0);
    Play("drag 200\nwait 2");
    const Vec3 after = Camera::Main()->Position();
    EXPECT_GT(after.x, before.x + 0.3f);
    EXPECT_GT(after.y, before.y + 0.1f);
    EXPECT_LT(after.z, before.z - 0.1f);
}

TEST_F(BattleCameraTest, ShowsTheFieldsWidthButNeverItsEndInAnyWindow) {
    for (const auto& [width, height] : {std::pair{540, 960}, {411, 960}, {360, 960}, {1280, 720}}) {
        SCOPED_TRACE(width);
        Screen::SetSize(width, height);
        BeginBattle();
        const Camera& camera = *Camera::Main();
        // A viewport coordinate below 0 is off screen: the field's near end must stay hidden while
        // its left edge, above 0, stays visible.
        EXPECT_LT(camera.WorldToViewportPoint({0, 0, StaticObj::FieldBottom() + 2}).y, 0);
        EXPECT_GT(camera.WorldToViewportPoint({StaticObj::gamePlayRect.x, 0, Ship().Position().z}).x, 0);
    }
}

}  // namespace
