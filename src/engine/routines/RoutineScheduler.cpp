#include "engine/routines/RoutineScheduler.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"

namespace {

using Pass = RoutineScheduler::Pass;

// Forgives the rounding of summed frame times, so that a wait of n frames' length takes n frames.
constexpr double kTimeTolerance = 1e-6;

std::int64_t fixedPasses = 0;
std::int64_t endOfFramePasses = 0;

Pass PassOf(Wait::Kind kind) {
    if (kind == Wait::Kind::FixedStep) return Pass::FixedStep;
    return kind == Wait::Kind::EndOfFrame ? Pass::EndOfFrame : Pass::Frame;
}

std::int64_t PassNumber(Pass pass) {
    if (pass == Pass::FixedStep) return fixedPasses;
    return pass == Pass::EndOfFrame ? endOfFramePasses : Time::Frame();
}

}  // namespace

// One started routine, with the routines it is awaiting stacked on top of it.
class RoutineTask : public Trackable {
public:
    explicit RoutineTask(Routine routine) { Push(std::move(routine)); }

    ~RoutineTask() override {
        // Innermost first: it may refer to the variables of its callers.
        while (!calls.empty()) calls.pop_back();
    }

    void Stop() { Expire(); }

    void Push(Routine routine) {
        routine.frame.promise().task = this;
        innermostFrame = routine.frame;
        calls.push_back({std::move(routine), waitCount});
    }

    void BeginWait(const Wait& newWait) {
        wait = newWait;
        pass = PassOf(wait.kind);
        begunInPass = PassNumber(pass);
        dueTime = wait.seconds - kTimeTolerance + (wait.kind == Wait::Kind::RealTime ? Time::Real() : Time::Now());
        isCalled = false;
        ++waitCount;
    }

    // None while a call that resumes it at once is awaited: the call may move it on to a wait of any pass.
    std::optional<Pass> AwaitedPass() const {
        return wait.kind == Wait::Kind::CallAtOnce ? std::nullopt : std::optional(pass);
    }
    const void* InnermostFrame() const { return innermostFrame.address(); }
    unsigned WaitNumber() const { return waitCount; }

    void ResumeIfDue(Pass current) {
        if (pass != current || !IsAlive() || begunInPass == PassNumber(pass)) return;
        if (!Guarded([this] { IsWaitOver() ? RunToNextWait() : void(); })) Stop();
    }

    void EndCallWait(unsigned awaitedWait) {
        if (!IsAlive() || waitCount != awaitedWait) return;
        if (wait.kind == Wait::Kind::Call) isCalled = true;
        if (wait.kind == Wait::Kind::CallAtOnce && !Guarded([this] { RunToNextWait(); })) Stop();
    }

    void RunToNextWait() {
        const unsigned waitsBefore = waitCount;
        while (IsAlive() && waitCount == waitsBefore) {
            const Routine::Frame frame = innermostFrame;
            frame.resume();
            if (!frame.done()) continue;
            if (frame.promise().exception) std::rethrow_exception(frame.promise().exception);

            const bool hasYielded = calls.back().waitsAtStart != waitCount;
            calls.pop_back();
            if (calls.empty()) return Stop();
            innermostFrame = calls.back().routine.frame;
            if (!hasYielded) BeginWait(NextFrame());
        }
    }

private:
    struct Call {
        Routine routine;
        unsigned waitsAtStart;
    };

    bool IsWaitOver() const {
        switch (wait.kind) {
            case Wait::Kind::GameTime: return Time::Now() >= dueTime;
            case Wait::Kind::RealTime: return Time::Real() >= dueTime;
            case Wait::Kind::Condition: return wait.test(wait.testState);
            case Wait::Kind::Ending: return !wait.ending;
            case Wait::Kind::Call: return isCalled;
            case Wait::Kind::CallAtOnce: return false;
            default: return true;
        }
    }

    Pass pass = Pass::Frame;
    std::int64_t begunInPass = 0;
    double dueTime = 0;
    bool isCalled = false;
    Wait wait;
    unsigned waitCount = 0;
    Routine::Frame innermostFrame;
    std::vector<Call> calls;
};

namespace {

// Bytes; enough for a short routine's variables.
constexpr std::size_t kUsualFrameSize = 128;

// A task with what a pass needs in order to skip it without fetching it.
struct Scheduled {
    std::unique_ptr<RoutineTask> task;
    Handle<RoutineTask> alive = task.get();
    std::optional<Pass> awaited;  // Unknown until a pass has looked, and while a call may resume it.
};

// Never destroyed: at exit the routines' variables may refer to objects that have already gone.
std::vector<Scheduled>& tasks = *new std::vector<Scheduled>;

}  // namespace

void Routine::await_suspend(Frame caller) { caller.promise().task->Push(std::move(*this)); }

void Wait::await_suspend(Routine::Frame caller) const { caller.promise().task->BeginWait(*this); }

void CallWait::Begin(Routine::Frame caller, OnCall resumes) {
    RoutineTask& waiting = *caller.promise().task;
    waiting.BeginWait({resumes == OnCall::atOnce ? Wait::Kind::CallAtOnce : Wait::Kind::Call});
    task = &waiting;
    waitNumber = waiting.WaitNumber();
}

void CallWait::Resume() const {
    if (RoutineTask* waiting = task) waiting->EndCallWait(waitNumber);
}

RoutineHandle::RoutineHandle(RoutineTask* task) : task(task) {}

void RoutineHandle::Stop() const {
    if (task) task->Stop();
}

Wait RoutineHandle::operator co_await() const { return {.kind = Wait::Kind::Ending, .ending = task}; }

RoutineTask& RoutineScheduler::Add(Routine routine) {
    tasks.push_back({std::make_unique<RoutineTask>(std::move(routine))});
    return *tasks.back().task;
}

void RoutineScheduler::RunFirstStep(RoutineTask& task) {
    if (!Guarded([&] { task.RunToNextWait(); })) task.Stop();
}

void RoutineScheduler::Resume(Pass pass) {
    if (pass == Pass::FixedStep) ++fixedPasses;
    if (pass == Pass::EndOfFrame) ++endOfFramePasses;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].awaited.value_or(pass) != pass) continue;
        if (i + kPrefetchDistance < tasks.size()) {
            Prefetch(tasks[i + kPrefetchDistance].task.get());
            Prefetch(tasks[i + kPrefetchDistance / 2].task->InnermostFrame(), kUsualFrameSize);
        }
        RoutineTask& task = *tasks[i].task;
        task.ResumeIfDue(pass);
        tasks[i].awaited = task.AwaitedPass();
    }
}

void RoutineScheduler::Sweep() {
    // Freed only after the list is whole again: a routine's variables may start or stop others as they go.
    std::vector<std::unique_ptr<RoutineTask>> ended;
    for (Scheduled& scheduled : tasks) {
        if (!scheduled.alive) ended.push_back(std::move(scheduled.task));
    }
    if (!ended.empty()) std::erase_if(tasks, [](const Scheduled& scheduled) { return !scheduled.task; });
}
