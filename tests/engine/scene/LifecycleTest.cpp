/*
 * Tests the order in which components are called over their lives, and what is left once an object
 * is gone. Components write notes into a journal that TakeJournal hands over and empties, so each
 * check covers only what happened since the last. The remaining tests cover handles, event
 * subscriptions and transforms under a change of parent.
 */
#include "engine/core/Event.h"
#include "engine/data/Resources.h"
#include "engine/scene/Scenes.h"
#include "support/Probe.h"
#include "support/WorldTest.h"

using testing::ElementsAre;
using LifecycleTest = WorldTest;

namespace {

// Adds the calls made in every frame to the journal, along with two notes from a routine, so that
// their order can be compared in one list.
class Ticker : public Probe {
    void OnFixedStep() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }

public:
    Routine Mark() {
        co_await NextFrame();
        Note("routine");
        co_await EndOfFrame();
        Note("end");
    }
};

}  // namespace

TEST_F(LifecycleTest, ASceneWakesWholeBeforeItStartsAndALoadSparesKeptObjects) {
    Resources::Define("Scenes", "Two", "children: {A: {Probe: {}}, B: {Probe: {}}, Off: {active: false, Probe: {}}}");
    Resources::Define("Scenes", "Empty", "children: {}");
    Scenes::Load("Two");
    RunFrames();
    // Every object wakes before the first is enabled, and all are enabled before the first starts.
    // The inactive one leaves no note.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.wake", "B.wake", "A.enable", "B.enable", "A.start", "B.start"));

    SceneObject::FindInScene("B")->KeepAcrossScenes();
    Scenes::Load("Empty");
    RunFrames();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.disable", "A.destroy"));
    EXPECT_TRUE(SceneObject::FindInScene("B"));
}

TEST_F(LifecycleTest, AFrameRunsInItsPromisedOrder) {
    Ticker& ticker = SceneObject::Create("T").Add<Ticker>();
    ticker.StartRoutine(ticker.Mark());
    // Destroy waits for the end of the frame, so the object still goes through the whole of it;
    // its disable and destroy notes come last.
    ticker.Object().Destroy();
    // Slightly more than one fixed step of 0.02 s, so there is exactly one "fixed" note.
    World::Step(0.021, [&] { ticker.Note("draw"); });
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("T.wake", "T.enable", "T.start", "T.fixed", "T.update", "T.routine",
                                                  "T.late", "T.draw", "T.end", "T.disable", "T.destroy"));
}

TEST_F(LifecycleTest, AReactivatedComponentTicksOnceAFrameAndDoesNotStartAgain) {
    Ticker& ticker = SceneObject::Create("T").Add<Ticker>();
    RunFrames();
    // With 0 the component goes off and on again between two frames, when an old entry for its
    // ticks might still stand; with 2 it misses whole frames.
    for (const int framesOff : {0, 2}) {
        ticker.SetActive(false);
        RunFrames(framesOff);
        ticker.SetActive(true);
        // Throws away the notes of switching off and on, leaving only those of the next frame.
        Probe::TakeJournal();
        World::Step(0);
        EXPECT_THAT(Probe::TakeJournal(), ElementsAre("T.update", "T.late"));
    }
}

TEST_F(LifecycleTest, HandlesAndSubscriptionsGoWithTheirObject) {
    Probe& probe = SceneObject::Create("A").Add<Probe>();
    const Handle<Probe> handle = &probe;
    int heard = 0;
    Event<int> event;
    event.Add({&probe, &Probe::Add});
    event.Add({&probe, &Probe::Add});
    event.Add({&probe, [&](int) { ++heard; }});
    event(5);
    // The same method of the same object was added twice but is called once, or the number would
    // be 10.
    EXPECT_EQ(probe.number, 5);

    probe.Object().DestroyNow();
    RunFrames();
    // The new object may take the place of the old one, and the handle and subscriptions must not
    // pass to it.
    SceneObject::Create("Successor").Add<Probe>();
    event(5);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Add(1), std::logic_error);
}

TEST_F(LifecycleTest, TransformsComposeAndSurviveANewParent) {
    SceneObject& parent =
        Make("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: {A: {position: [0, 0, 1]}}}");
    SceneObject& child = parent.Child(0);
    // Scaled by 2 the child's offset is (0, 0, 2), the quarter turn about y makes it (2, 0, 0),
    // and the parent's position brings it to (3, 0, 0).
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5);

    // Leaving the parent keeps the child where it is in the world, so its local values take on the
    // parent's turn and scale.
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(3, 0, 0)), 1e-5);
    EXPECT_LT(glm::distance(child.LocalEuler(), Vec3(0, 90, 0)), 1e-3);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
    EXPECT_LT(glm::distance(ToEuler(FromEuler(20, 250, 310)), Vec3(20, 250, 310)), 1e-3);
}
