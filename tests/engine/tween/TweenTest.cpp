#include "engine/tween/Tween.h"

#include "engine/data/EnumNames.h"
#include "support/WorldTest.h"

using TweenTest = WorldTest;

TEST_F(TweenTest, CompletesOnceAtItsTargetEvenAtZeroLengthButNotWhenStopped) {
    SceneObject& object = SceneObject::Create("A");
    int completions[3] = {};
    Tween::MoveX(object, 10, 1).Then({&object, [&] { ++completions[0]; }});
    Tween::MoveY(object, 5, 0).Then({&object, [&] { ++completions[1]; }});
    const Tween stopped = Tween::MoveZ(object, 8, 1).Then({&object, [&] { ++completions[2]; }});
    RunSeconds(0.5);
    stopped.Stop();
    RunSeconds(2);
    EXPECT_THAT(completions, testing::ElementsAre(1, 1, 0));
    EXPECT_LT(glm::distance(object.Position(), Vec3(10, 5, 4)), 1e-4);
}

TEST(EasingTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const auto& [name, ease] : kEnumerators<Ease>) {
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.05) << name << " " << step;
        }
    }
}
