/*
 * Sends a camera towards its speed-up pose and calls it back before it arrives. The return must
 * end in the pose it had on waking, not in the one where it turned round.
 */
#include "gameplay/camera/CameraController.h"

#include "support/WorldTest.h"

using CameraControllerTest = WorldTest;

TEST_F(CameraControllerTest, AReturnInMidMoveEndsInThePoseItWokeIn) {
    SceneObject& camera = Make(
        "{position: [0, 38, -37], rotation: [46, 0, 0],"
        " CameraController: {speedupPosition: [0, 20, -30], speedupRotation: [30, 0, 0]}}");
    camera.Require<CameraController>().MoveToSpeedUpPosition();
    RunSeconds(1);
    EXPECT_LT(camera.Position().y, 30);
    EXPECT_LT(camera.Euler().x, 40);

    camera.Require<CameraController>().MoveToDefaultPosition();
    RunSeconds(2);
    EXPECT_NEAR(camera.Position().y, 38, 1e-3f);
    EXPECT_NEAR(camera.Euler().x, 46, 1e-2f);
}
