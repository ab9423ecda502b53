/*
 * Drives tweens frame by frame and checks where their objects end up and how often their
 * completion calls run. A tween is started on an object and answers to a handle, which can stop
 * it, alter it or ask whether it still runs. The cases concentrate on what happens to the shared
 * list of running tweens when entries end, are stopped or are added, also from inside a call made
 * while that list is being stepped.
 */
#include "engine/tween/Tween.h"

#include "engine/data/EnumNames.h"
#include "engine/pool/Pool.h"
#include "support/WorldTest.h"

using TweenTest = WorldTest;

TEST_F(TweenTest, CompletesOnceAtItsTargetEvenAtZeroLengthButNotWhenStopped) {
    SceneObject& object = SceneObject::Create("A");
    int completions[3] = {};
    Tween::MoveX(object, 10, 1).Then({&object, [&] { ++completions[0]; }});
    Tween::MoveY(object, 5, 0).Then({&object, [&] { ++completions[1]; }});
    // Stopped after half of its second, the linear move stays at z = 4 of 8 and its completion
    // call never runs.
    const Tween stopped = Tween::MoveZ(object, 8, 1).Then({&object, [&] { ++completions[2]; }});
    RunSeconds(0.5);
    stopped.Stop();
    RunSeconds(2);
    EXPECT_THAT(completions, testing::ElementsAre(1, 1, 0));
    EXPECT_LT(glm::distance(object.Position(), Vec3(10, 5, 4)), 1e-4);
}

// Half of them end at once, so the others' places in the list of running tweens change before they are stopped.
TEST_F(TweenTest, StopsTheRightOneByHandleOrByObjectAfterOthersHaveEnded) {
    std::vector<SceneObject*> objects;
    std::vector<Tween> tweens;
    std::vector<int> completions(20);
    for (int i = 0; i < 20; ++i) {
        SceneObject& object = *objects.emplace_back(&SceneObject::Create("T"));
        // Even ones have no length and end at once; odd ones take a second.
        const Tween tween = Tween::MoveX(object, 10, i % 2 == 0 ? 0 : 1).Then({&object, [&, i] { ++completions[i]; }});
        // A looping tween would run on without end, so number 19 shows that its handle can still
        // stop it.
        tweens.push_back(i == 19 ? tween.Looping() : tween);
    }
    RunFrames(2);
    tweens[1].Stop();
    Tween::StopAll(*objects[3]);
    tweens[19].Stop();
    // Changing the curve through a handle must also find the right tween, and number 5 must still
    // arrive and complete.
    tweens[5].With(Ease::OutQuad);
    EXPECT_FALSE(tweens[1].IsRunning() || tweens[3].IsRunning() || tweens[19].IsRunning());
    RunSeconds(2);
    for (int i = 0; i < 20; ++i) {
        const bool isStopped = i == 1 || i == 3 || i == 19;
        EXPECT_EQ(completions[i], isStopped ? 0 : 1) << i;
        // A stopped object had only the first two frames to move in, which keeps it below 1, while
        // the others reach 10.
        EXPECT_EQ(objects[i]->Position().x < 1, isStopped) << i;
    }
}

TEST_F(TweenTest, ACallMayStartAndStopTweensWhileTheyStep) {
    SceneObject& object = SceneObject::Create("A");
    SceneObject& other = SceneObject::Create("B");
    Tween::MoveX(object, 4, 1);
    Tween::MoveX(object, -4, 1);  // The later of two tweens of one value wins.
    // Declared empty and filled in further down, because the call captures it by reference and
    // reads it only when the tweens step.
    Tween doomed;
    Tween::MoveZ(object, 1, 0).Then({&object, [&] {
                                         doomed.Stop();
                                         Tween::MoveZ(other, 3, 0);
                                     }});
    // Started after the tween whose completion stops it, so its turn in the same frame has not
    // come yet when it is stopped.
    doomed = Tween::MoveY(other, 9, 0);
    Tween selfStopping;
    int completions = 0;
    selfStopping =
        Tween::Value(object, 0, 1, 0, {&object, [&](float) { selfStopping.Stop(); }}).Then({&object, [&] {
                                                                                                ++completions;
                                                                                            }});
    RunFrames(1);
    EXPECT_EQ(other.Position(), Vec3(0)) << "stopped before its step, and the new one steps in the next frame";
    // Slightly more than the one second that both X tweens last.
    RunSeconds(1.1);
    EXPECT_EQ(object.Position(), Vec3(-4, 0, 1));
    EXPECT_EQ(other.Position(), Vec3(0, 0, 3));
    EXPECT_EQ(completions, 0) << "stopped by its own call on reaching its end";
}

// A running tween steps its object without a look at the object's life, which is sound only if every end of that life
// ends it at once: a despawn, for a part with no component as well, and a destruction.
TEST_F(TweenTest, EndsAtOnceWithEachLifeOfItsObject) {
    const Template source = Define("{name: A, children: {B: {}}}");
    Pool& pool = Pools::Get("Things");
    SceneObject& pooled = pool.Spawn(source);
    SceneObject& part = *pooled.FindChild("B");
    const Tween ofObject = Tween::MoveX(pooled, 10, 1), ofPart = Tween::MoveLocalZ(part, 10, 1);
    RunFrames(2);
    Despawn(pooled);
    EXPECT_FALSE(ofObject.IsRunning());
    EXPECT_FALSE(ofPart.IsRunning());
    // The pool hands out the same object again, so a tween that survived the despawn would drag
    // the new life towards x = 10.
    EXPECT_EQ(&pool.Spawn(source, Vec3(0)), &pooled);
    const Vec3 partPlace = part.LocalPosition();
    RunSeconds(1);
    EXPECT_EQ(pooled.Position(), Vec3(0));
    EXPECT_EQ(part.LocalPosition(), partPlace);

    SceneObject& doomed = SceneObject::Create("D");
    // The tween belongs to a child, while the parent is what gets destroyed.
    const Tween ofChild = Tween::MoveX(SceneObject::Create("E", &doomed), 10, 1);
    doomed.Destroy();
    RunFrames(2);  // the sanitizer's build sees a step of the freed child
    EXPECT_FALSE(ofChild.IsRunning());
}

TEST(EasingTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const auto& [name, ease] : kEnumerators<Ease>) {
        for (int step = 0; step < 1000; ++step) {
            // Neighbouring samples lie 0.001 apart, so a curve may be up to fifty times as steep
            // as a straight line before it counts as a jump.
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.05) << name << " " << step;
        }
    }
}
