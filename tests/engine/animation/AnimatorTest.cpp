/*
 * Builds animators from inline YAML, lets the world run for a while and checks states, events and
 * animated values. Probe supplies the Add method that events call, so its number shows which
 * events were raised and how often. Triggers, ints and bools set on the animator steer its changes
 * of state, and the Animator_Extension helpers report when a state has finished. The last two
 * tests run no frames: they check that faulty templates are refused on reading and that the
 * animation files load.
 */
#include "engine/animation/Animator.h"

#include "core/helpers/Animator_Extension.h"
#include "engine/animation/AnimationClip.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Probe.h"
#include "support/WorldTest.h"

using AnimatorTest = WorldTest;
using testing::HasSubstr;

TEST_F(AnimatorTest, EventsAreRaisedAtTimeScaleZeroOnlyInRealTime) {
    // The closing braces also end the controller, the Animator and the object opened in the two
    // lines below. The amounts 1, 10 and 100 make the sum show which events were raised: 111 means
    // one of each.
    const std::string states = "states: {Count: {length: 1, events: [0: Add(1), 0.5: Add(10), 1: Add(100)]}}}}}";
    Probe& real = Make("{Probe: {}, Animator: {controller: {realTime: true, " + states).Require<Probe>();
    Probe& paused = Make("{Probe: {}, Animator: {controller: {" + states).Require<Probe>();
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(real.number, 111);
    // The event at time 0 is raised on entering the state, which needs no time to pass.
    EXPECT_EQ(paused.number, 1);
    // The state does not loop, yet its time runs on past the end: 2 s over a length of 1 s gives
    // 2.
    EXPECT_NEAR(real.Require<Animator>().NormalizedTime(), 2, 0.02);
}

TEST_F(AnimatorTest, ALoopShorterThanAFrameLosesNoEvent) {
    SceneObject& object = Make(
        "{Probe: {}, Animator: {controller: {states: {Tick: {length: 0.01, loop: true, events: [0.005: Add(1)]}}}}}");
    RunSeconds(1);
    // One second holds 1 / 0.01 = 100 rounds, more than there are frames, so a frame has to raise
    // the event for each round it passed.
    EXPECT_EQ(object.Require<Probe>().number, 100);
}

TEST_F(AnimatorTest, TriggersWaitForAStateThatTakesThemAndAreTakenOnce) {
    Animator& animator = Make(R"(
Animator:
  controller:
    any: {dead: Dead}
    states:
      Intro: {length: 0.5, next: Idle}
      Idle: {loop: true, on: {Fire and MoveType > 1: Shoot}}
      Shoot: {length: 0.5, next: Idle}
      Dead: {length: 0.2})")
                             .Require<Animator>();
    // Intro takes no trigger, and Idle takes this one only with MoveType above 1. It therefore
    // stays pending through both until MoveType is set.
    animator.SetTrigger("Fire");
    RunSeconds(1);
    EXPECT_EQ(animator.StateName(), "Idle");
    animator.SetInt("MoveType", 2);
    RunFrames();
    EXPECT_EQ(animator.StateName(), "Shoot");
    RunSeconds(0.7);
    // MoveType is still 2, so a trigger that had not been used up would have started Shoot again.
    EXPECT_EQ(animator.StateName(), "Idle");
    animator.SetBool("dead", true);
    RunSeconds(0.3);
    // Dead has no next state, so it stays current once its 0.2 s are over.
    EXPECT_TRUE(Animator_Extension::IsFinished(&animator, "Dead"));
}

TEST_F(AnimatorTest, RelativeTracksAddUpAndTheRestPoseReturns) {
    // As a relative clip it adds to the rest pose, and as an optional one it may name a "wing"
    // that the actor lacks.
    Resources::Define("Animations", "Lift",
                      "{length: 1, relative: true, optional: true, tracks: {arm position.y: 2, wing scale: 3}}");
    SceneObject& actor = Make(R"(
Animator:
  controller:
    states:
      Wave:
        clips: [Lift]
        on: {Stop: Still}
        tracks:
          arm position.y relative Linear: [0, 1]
          arm SpriteRenderer.color.a: [0: 1, 0.25 Step: 0.5]
          arm SpriteRenderer.sprite: [0: Effects/Star, 0.25: Effects/Ring]
      Still: {}
children:
  arm: {position: [5, 10, 0], SpriteRenderer: {sprite: Effects/Glow}})");
    SceneObject& arm = actor.Child(0);
    const SpriteRenderer& look = arm.Require<SpriteRenderer>();
    // Switching the actor off and on starts a second life, which must give the same values;
    // offsets added to an already moved arm would pile up.
    for (int life = 0; life < 2; ++life) {
        RunSeconds(0.5);
        // The rest height 10, plus the constant 2 from Lift, plus 0.5 from the linear track
        // halfway through its second.
        EXPECT_NEAR(arm.LocalPosition().y, 12.5, 0.01);
        EXPECT_EQ(look.color.a, 0.5f);
        EXPECT_EQ(look.sprite.Name(), "Effects/Ring");
        actor.SetActive(false);
        actor.SetActive(true);
    }
    RunFrames(5);
    arm.Move({1, 0, 0});
    actor.Require<Animator>().SetTrigger("Stop");
    RunFrames();
    // Leaving Wave takes back only what it animated: y returns to 10, while the move by code along
    // x is kept.
    EXPECT_EQ(arm.LocalPosition(), Vec3(6, 10, 0));
    EXPECT_EQ(look.color.a, 1);
    EXPECT_EQ(look.sprite.Name(), "Effects/Glow");
}

TEST_F(AnimatorTest, AClipMaySwitchItsOwnObjectOff) {
    SceneObject& object = Make(
        "Animator: {controller: {states: {Show: {length: 0.2, tracks: {. active: [true, false], . scale: [1, 2]}}}}}");
    RunSeconds(0.5);
    EXPECT_FALSE(object.IsActive());
    // Switching off brings back the rest scale of 1, although the track had reached 2. The switch
    // itself is not undone.
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST_F(AnimatorTest, APopupClosesWhilePausedAndOpensAgainAfterADoubleClose) {
    // The rename changes the state's name from Hide to Away, while the trigger that leads to it is
    // still called Hide.
    SceneObject& popup =
        Make("{Probe: {}, CanvasGroup: {}, Animator: {controller: {base: Kit/Popup, rename: {Hide: Away}}}}");
    Animator& animator = popup.Require<Animator>();
    const CanvasGroup& group = popup.Require<CanvasGroup>();
    Time::SetScale(0);
    for (int showing = 0; showing < 2; ++showing) {
        animator.SetTrigger("Show");
        // The wait begins before Away has been entered, so it must last through the whole showing
        // and not end at once.
        const RoutineHandle closing =
            popup.Require<Probe>().StartRoutine(Animator_Extension::WaitForFinish(&animator, "Away"));
        RunFrames();
        EXPECT_TRUE(animator.IsTransitioning());
        RunSeconds(1);
        EXPECT_TRUE(closing.IsRunning() && !animator.IsTransitioning() && group.takesTouches && group.alpha == 1);
        // The second click comes while the popup is already closing. If its trigger stayed
        // pending, it would close the popup in the next round as soon as it opened.
        for (int click = 0; click < 2; ++click) {
            animator.SetTrigger("Hide");
            RunFrames(2);
        }
        RunSeconds(1);
        EXPECT_TRUE(!closing.IsRunning() && !group.takesTouches && group.alpha == 0);
    }
}

TEST_F(AnimatorTest, MistakesAreFoundWhenTheTemplateIsRead) {
    const std::pair<std::string, std::string> cases[] = {
        {"next: Nowhere", "no state 'Nowhere'"},
        {"tracks: {ghost scale: 2}", "no such object"},
        {"tracks: {. SpriteRenderer.colour: 1}", "no field 'colour'"},
        {"tracks: {. scale.w: 1}", "no such channel"},
        {"tracks: {. scale: [0: 1, 2: 2]}", "beyond the length"},
        {"events: [1: Missing]", "no component offers"},
    };
    for (const auto& [mistake, error] : cases) {
        const std::string yaml = "Animator: {controller: {states: {A: {length: 1, " + mistake + "}}}}";
        EXPECT_THAT(DataErrorOf([&] { Make(yaml); }), HasSubstr(error));
    }
}

TEST_F(AnimatorTest, EveryAnimationFileLoads) {
    for (const std::string& name : Resources::List("Animations")) {
        const DataNode& file = Resources::Document("Animations", name);
        const auto load = [&] {
            // A file with states is a controller, one without is a single clip. The casts to void
            // give both branches the same type, as the conditional operator requires.
            file.Find("states") ? void(AnimationLink::Load(name)) : void(AnimationClip::Load(file.WithText(name)));
        };
        EXPECT_EQ(DataErrorOf(load), "");
    }
}
