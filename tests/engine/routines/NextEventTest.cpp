/*
 * Tests routines that wait for an event through NextEvent, either resumed inside the call that
 * raises it (atOnce) or later, in the routines' own pass (atItsTurn). The helper routines write
 * what they hear into vectors owned by the test, so the order of raises and frames can be read
 * from the contents. The event, the vectors and the probe that runs the routines are reached by
 * pointer or reference and must outlive the routines' steps.
 */
#include "engine/routines/NextEvent.h"

#include "engine/pool/Pool.h"
#include "support/Probe.h"
#include "support/WorldTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class NextEventTest : public WorldTest {
protected:
    Probe& probe = SceneObject::Create("A").Add<Probe>();
    Event<int> raised;
    std::vector<int> heard;
};

Routine HearOnce(Event<int>* event, std::vector<int>* heard, OnCall resumes) {
    heard->push_back(co_await NextEvent(*event, resumes));
    // Keeps the routine alive after its one answer, so that a second raise finds it in another
    // wait and must not resume it.
    co_await Seconds(1000);
}

Routine KeepHearing(Event<int>* event, std::vector<int>* heard, OnCall resumes) {
    while (true) heard->push_back(co_await NextEvent(*event, resumes));
}

// Raises the event in the routines' pass, after the routines that were started before it.
Routine RaiseNextFrame(Event<int>* event, int value) {
    co_await NextFrame();
    (*event)(value);
}

// Answers itself before it awaits the answer, as a service never does.
Routine AskAndAwait(std::vector<int>* heard) {
    NextEvent<int> answer;
    const Callback<int> reply = answer.Listener();
    reply(7);
    // The first answer counts, so this 8 is dropped and the routine hears 7.
    reply(8);
    heard->push_back(co_await answer);
}

template <class Awaited>
Routine AwaitThenNote(Event<>* event, Awaited then, std::vector<int>* heard) {
    // The first note is made inside the event's call, so the wait that follows is begun from
    // outside the scheduler's own pass.
    co_await NextEvent(*event, OnCall::atOnce);
    heard->push_back(1);
    co_await then;
    heard->push_back(2);
}

Routine ThrowWhenRaised(Event<int>* event) {
    co_await NextEvent(*event, OnCall::atOnce);
    throw std::runtime_error("broken");
}

TEST_F(NextEventTest, AtOnceAnEventResumesItsRoutineInsideTheCallAndOnlyOnce) {
    std::vector<int> everything;
    probe.StartRoutine(HearOnce(&raised, &heard, OnCall::atOnce));
    probe.StartRoutine(KeepHearing(&raised, &everything, OnCall::atOnce));
    // No frame has run yet, so both routines must have reached their first wait within
    // StartRoutine.
    raised(1);
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_THAT(everything, ElementsAre(1)) << "listening again is for the next call";

    raised(2);
    RunFrames(2);
    raised(3);
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_THAT(everything, ElementsAre(1, 2, 3));
}

// As a condition that the call makes true: in the same pass if its turn has not yet come, or else in the next frame's.
TEST_F(NextEventTest, AtItsTurnAnEventResumesItsRoutineWhereTheRoutinesRunAndOnlyOnce) {
    std::vector<int> everything;
    probe.StartRoutine(HearOnce(&raised, &heard, OnCall::atItsTurn));
    probe.StartRoutine(KeepHearing(&raised, &everything, OnCall::atItsTurn));
    raised(1);
    // Both raises come before the routines' turn. The first value is kept and the second is lost,
    // even to the routine that keeps listening.
    raised(2);
    EXPECT_THAT(heard, IsEmpty());
    RunFrames();
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_THAT(everything, ElementsAre(1));

    // Started last, so it raises the event when the listener has already had its turn in that
    // pass. The 3 is therefore heard one frame later, after the second RunFrames.
    probe.StartRoutine(RaiseNextFrame(&raised, 3));
    RunFrames();
    EXPECT_THAT(everything, ElementsAre(1));
    RunFrames();
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_THAT(everything, ElementsAre(1, 3));
}

TEST_F(NextEventTest, AnEventResumesNothingOnceItsRoutineHasStopped) {
    Pool& pool = Pools::Get("Things");
    const Template pooled = Define("Probe: {}");
    // The lambdas capture nothing, so they convert to plain function pointers and one table can
    // hold them all.
    const std::vector<std::pair<const char*, void (*)(Probe&, RoutineHandle)>> ends{
        {"deactivated", [](Probe& owner, RoutineHandle) { owner.SetActive(false); }},
        {"despawned", [](Probe& owner, RoutineHandle) { Despawn(owner.Object()); }},
        {"destroyed", [](Probe& owner, RoutineHandle) { owner.Object().DestroyNow(); }},
        {"stopped", [](Probe&, RoutineHandle routine) { routine.Stop(); }},
    };
    for (const OnCall resumes : {OnCall::atOnce, OnCall::atItsTurn}) {
        for (const auto& [end, ending] : ends) {
            Probe& owner = pool.Spawn(pooled).Require<Probe>();
            // The routine is started while the arguments are evaluated, so it is already waiting
            // when its end comes. The vector is shared by all the cases, so one wrong resumption
            // shows in every check after it.
            ending(owner, owner.StartRoutine(HearOnce(&raised, &heard, resumes)));
            raised(1);
            RunFrames();
            raised(2);
            RunFrames();
            EXPECT_THAT(heard, IsEmpty()) << end;
        }
    }
}

TEST_F(NextEventTest, AnAnswerBeforeTheAwaitIsKeptAndTheRoutineStillYields) {
    probe.StartRoutine(AskAndAwait(&heard));
    // The answer is there before the await, yet the routine gives way once and goes on only in the
    // next frame.
    EXPECT_THAT(heard, IsEmpty());
    RunFrames();
    EXPECT_THAT(heard, ElementsAre(7));
}

// The scheduler must not go on believing that it waits for a call.
TEST_F(NextEventTest, ARoutineThatACallResumedMakesItsNextWaitOfAnyKindOnTime) {
    Event<> event;
    std::vector<int> fixed, endOfFrame;
    probe.StartRoutine(AwaitThenNote(&event, FixedStep(), &fixed));
    probe.StartRoutine(AwaitThenNote(&event, EndOfFrame(), &endOfFrame));
    RunFrames();  // The next frame makes a fixed step.
    event();
    EXPECT_THAT(fixed, ElementsAre(1));
    RunFrames();
    // Both second waits fall due in the very next frame; a routine still marked as waiting for the
    // event would miss its pass.
    EXPECT_THAT(fixed, ElementsAre(1, 2));
    EXPECT_THAT(endOfFrame, ElementsAre(1, 2));
}

TEST_F(NextEventTest, AnExceptionInAResumedRoutineEndsOnlyThatRoutine) {
    const RoutineHandle throwing = probe.StartRoutine(ThrowWhenRaised(&raised));
    // This listener must hear both raises, 1 + 1 = 2, although the routine throws during the
    // first. The exception does not come out of the call but is kept for ClaimExceptions.
    raised.Add({&probe, [this](int amount) { probe.Add(amount); }});
    raised(1);
    raised(1);
    EXPECT_EQ(probe.number, 2);
    EXPECT_FALSE(throwing.IsRunning());
    EXPECT_THAT(ClaimExceptions(), ElementsAre("broken"));
}

}  // namespace
