/*
 * Shakes an object without a time limit, then stops the shake with game time frozen. The fading
 * must therefore not depend on the time scale, and the object must end exactly where it stood:
 * sixteen frames still shake, the seventeenth ends it.
 */
#include "engine/core/Time.h"
#include "gameplay/camera/ShakeController.h"
#include "support/WorldTest.h"

using ShakeTest = WorldTest;

TEST_F(ShakeTest, DiesAwayEvenInAPauseAndPutsTheObjectBack) {
    SceneObject& rig = Make("{position: [1, 2, 3], ShakeController: {m_shakeIntensity: 0.5}}");
    auto& shake = rig.Require<ShakeController>();
    shake.SetUpShakeWorldPoint(ShakeController::kUntilStopped, ShakeController::kDesignerIntensity);
    RunSeconds(5);
    EXPECT_NE(rig.Position(), Vec3(1, 2, 3));

    Time::SetScale(0);
    shake.SetUpStopShake();
    RunFrames(16);
    EXPECT_EQ(shake.state, ShakeController::State::shake);
    RunFrames(1);
    EXPECT_EQ(shake.state, ShakeController::State::none);
    EXPECT_EQ(rig.Position(), Vec3(1, 2, 3));
}
