#include "engine/core/Time.h"
#include "engine/pool/Pool.h"
#include "support/Probe.h"
#include "support/WorldTest.h"

using testing::ElementsAre;

namespace {

class RoutineTest : public WorldTest {
protected:
    Probe& probe = SceneObject::Create("A").Add<Probe>();
};

template <class Awaited>
Routine SetAfter(Awaited awaited, bool* done) {
    co_await awaited;
    *done = true;
}

Routine Nothing() { co_return; }

Routine Throwing() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

template <class Work>
Routine WorkThenWait(Work work, int* progress) {
    co_await NextFrame();
    work();
    *progress = 1;
    co_await NextFrame();
    *progress = 2;
}

}  // namespace

TEST_F(RoutineTest, EveryWaitYieldsAtLeastOnce) {
    bool done[5] = {};
    probe.StartRoutine(SetAfter(Seconds(0), &done[0]));
    probe.StartRoutine(SetAfter(RealSeconds(0), &done[1]));
    probe.StartRoutine(SetAfter(Until([] { return true; }), &done[2]));
    probe.StartRoutine(SetAfter(Nothing(), &done[3]));
    probe.StartRoutine(SetAfter(RoutineHandle{}, &done[4]));
    EXPECT_THAT(done, testing::Each(false));
    RunFrames();
    EXPECT_THAT(done, testing::Each(true));
}

TEST_F(RoutineTest, OnlyRealSecondsPassWhileTimeIsStopped) {
    bool game = false, real = false, fixed = false;
    Time::SetScale(0);
    probe.StartRoutine(SetAfter(Seconds(0.5f), &game));
    probe.StartRoutine(SetAfter(RealSeconds(0.5f), &real));
    probe.StartRoutine(SetAfter(FixedStep(), &fixed));
    RunSeconds(1);
    EXPECT_TRUE(real && !game && !fixed);

    Time::SetScale(1);
    RunFrames(29);
    EXPECT_TRUE(fixed && !game);
    RunFrames();
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, AStepThatEndsItsOwnObjectRunsToItsNextWaitAndNoFurther) {
    Pool& pool = Pools::Get("Things");
    const Template source = Define("Probe: {}");
    Probe& pooled = pool.Spawn(source).Require<Probe>();
    int respawning = 0, destroying = 0;
    pooled.StartRoutine(WorkThenWait(
        [&] {
            Despawn(pooled.Object());
            pool.Spawn(source);
        },
        &respawning));
    probe.StartRoutine(WorkThenWait(
        [this] {
            probe.Object().DestroyNow();
            probe.Add(1);
        },
        &destroying));
    RunFrames(5);
    EXPECT_EQ(respawning, 1);
    EXPECT_EQ(destroying, 1);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsOwnRoutine) {
    bool caller = false, neighbour = false;
    probe.StartRoutine(SetAfter(Throwing(), &caller));
    probe.StartRoutine(SetAfter(Seconds(0.1f), &neighbour));
    RunSeconds(1);
    EXPECT_TRUE(neighbour && !caller);
    EXPECT_THAT(ClaimExceptions(), ElementsAre("broken"));
}

TEST_F(RoutineTest, DelayedCallsOutlastDeactivationUnlessCancelled) {
    probe.CallAfter(0.1f, {&probe, [this] { probe.Add(1); }});
    probe.CallAfter(0.1f, {&probe, [this] { probe.Add(10); }}).Stop();
    probe.SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(probe.number, 1);
}
