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

// Notes the frame of each resumption, and whether it came in a fixed step.
Routine Sequence(std::vector<std::pair<std::int64_t, bool>>* resumed) {
    const auto note = [resumed] { resumed->emplace_back(Time::Frame(), Time::Delta() == Time::kFixedStep); };
    co_await Seconds(0.1f);
    note();
    co_await FixedStep();
    note();
    co_await EndOfFrame();
    note();
    co_await RealSeconds(0.05f);
    note();
    co_await Until([] { return true; });
    note();
    co_await NextFrame();
    note();
}

// Deactivates its own object, which stops it, and goes on to a wait of another pass.
Routine StopItselfThenWaitForTheFrameEnd(SceneObject* object) {
    co_await NextFrame();
    object->SetActive(false);
    co_await EndOfFrame();
}

Routine CountFrames(int* frames) {
    while (true) {
        co_await NextFrame();
        ++*frames;
    }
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

// Each wait belongs to another pass, and one routine starts inside a pass, so what a pass knows of a task's wait must
// follow it from wait to wait.
TEST_F(RoutineTest, ARoutineMovesFromPassToPassAsItsWaitsDo) {
    std::vector<std::pair<std::int64_t, bool>> first, second;
    probe.StartRoutine(Sequence(&first));
    probe.CallAfter(0, {&probe, [&] { probe.StartRoutine(Sequence(&second)); }});
    const std::int64_t start = Time::Frame();
    RunFrames(30);
    // Frames of a sixtieth of a second: 0.1 s is 6 frames, and a fixed step of 0.02 s falls in four frames of five.
    for (auto& [frame, isFixed] : first) frame -= start;
    EXPECT_THAT(first, ElementsAre(std::pair(6, false), std::pair(8, true), std::pair(8, false), std::pair(11, false),
                                   std::pair(12, false), std::pair(13, false)));
    ASSERT_EQ(second.size(), first.size());
    EXPECT_EQ(second.front().first - start, first.front().first - start + 1);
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

// A pass that no routine waits for is passed over, so the count of those that wait must not lose one that does.
TEST_F(RoutineTest, ARoutineStoppedInItsStepLeavesTheOthersTheirPass) {
    int frames = 0;
    probe.StartRoutine(CountFrames(&frames));
    Probe& other = SceneObject::Create("B").Add<Probe>();
    other.StartRoutine(StopItselfThenWaitForTheFrameEnd(&other.Object()));
    RunFrames(3);
    EXPECT_EQ(frames, 3);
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
