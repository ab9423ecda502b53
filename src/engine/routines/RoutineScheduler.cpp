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

// What a pass needs of a task's wait to pass it by, which the list of tasks keeps a copy of.
struct Due {
    // Only a time is known here; the end of a condition or of something awaited is for the task to find.
    bool MayBe(Pass current) const {
        if (pass != current || begunInPass == PassNumber(pass)) return false;
        if (kind == Wait::Kind::GameTime) return Time::Now() >= dueTime;
        return kind != Wait::Kind::RealTime || Time::Real() >= dueTime;
    }

    Pass pass = Pass::Frame;
    Wait::Kind kind = Wait::Kind::Frame;
    std::int64_t begunInPass = 0;
    double dueTime = 0;
};

}  // namespace

// One started routine, with the routines it is awaiting stacked on top of it.
class RoutineTask : public Trackable {
public:
    explicit RoutineTask(Routine routine) { Push(std::move(routine)); }

    ~RoutineTask() override {
        // Innermost first: it may refer to the variables of its callers.
        while (!calls.empty()) calls.pop_back();
    }

    void Stop() {
        Expire();
        stopped = true;
    }

    void Push(Routine routine) {
        routine.frame.promise().task = this;
        innermostFrame = routine.frame;
        calls.push_back({std::move(routine), waitCount});
    }

    void BeginWait(const Wait& newWait) {
        wait = newWait;
        due.pass = PassOf(wait.kind);
        due.kind = wait.kind;
        due.begunInPass = PassNumber(due.pass);
        due.dueTime = wait.seconds - kTimeTolerance + (wait.kind == Wait::Kind::RealTime ? Time::Real() : Time::Now());
        isCalled = false;
        ++waitCount;
    }

    // None while a call that resumes it at once is awaited: the call may move it on to a wait of any pass.
    std::optional<Due> Awaited() const {
        return wait.kind == Wait::Kind::CallAtOnce ? std::nullopt : std::optional(due);
    }
    const void* InnermostFrame() const { return innermostFrame.address(); }
    unsigned WaitNumber() const { return waitCount; }

    void ResumeIfDue(Pass current) {
        if (!due.MayBe(current) || stopped) return;
        if (!Guarded([this] { IsWaitOver() ? RunToNextWait() : void(); })) Stop();
    }

    void EndCallWait(unsigned awaitedWait) {
        if (stopped || waitCount != awaitedWait) return;
        if (wait.kind == Wait::Kind::Call) isCalled = true;
        if (wait.kind == Wait::Kind::CallAtOnce && !Guarded([this] { RunToNextWait(); })) Stop();
    }

    void RunToNextWait() {
        const unsigned waitsBefore = waitCount;
        while (!stopped && waitCount == waitsBefore) {
            const Routine::Frame frame = innermostFrame;
            frame.resume();
            if (!frame.done()) continue;
            if (exception) std::rethrow_exception(std::exchange(exception, nullptr));

            const bool hasYielded = calls.back().waitsAtStart != waitCount;
            calls.pop_back();
            if (calls.empty()) return Stop();
            innermostFrame = calls.back().routine.frame;
            if (!hasYielded) BeginWait(NextFrame());
        }
    }

private:
    friend struct Routine::promise_type;

    struct Call {
        Routine routine;
        unsigned waitsAtStart;
    };

    bool IsWaitOver() const {
        switch (wait.kind) {
            case Wait::Kind::Condition: return wait.test(wait.testState);
            case Wait::Kind::Ending: return !wait.ending;
            case Wait::Kind::Call: return isCalled;
            case Wait::Kind::CallAtOnce: return false;
            default: return true;
        }
    }

    // In two cache lines, as the pass over thousands of tasks reads them all.
    Due due;
    Wait wait;
    Routine::Frame innermostFrame;
    std::vector<Call> calls;
    unsigned waitCount = 0;
    bool isCalled = false;
    bool stopped = false;          // As its handles tell, without a look at their table.
    std::exception_ptr exception;  // Thrown out of the innermost frame, which has then ended.
};

void Routine::promise_type::unhandled_exception() { task->exception = std::current_exception(); }

namespace {

// Bytes; enough for a short routine's variables.
constexpr std::size_t kUsualFrameSize = 128;

// A task with what a pass needs in order to pass it by, or to ask for it early, without fetching it first. A pass
// copies that from each task that it has resumed, and a task's wait changes only while it runs.
struct Scheduled {
    bool MayBeDue(Pass pass) const { return !awaited || awaited->MayBe(pass); }

    std::unique_ptr<RoutineTask> task;
    Handle<RoutineTask> alive = task.get();
    std::optional<Due> awaited;  // Unknown until a pass has looked, and while a call may resume it.
    const void* innermostFrame = nullptr;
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
        if (!tasks[i].MayBeDue(pass)) continue;
        if (i + kPrefetchDistance < tasks.size() && tasks[i + kPrefetchDistance].MayBeDue(pass)) {
            Prefetch(tasks[i + kPrefetchDistance].task.get());
            Prefetch(tasks[i + kPrefetchDistance].innermostFrame, kUsualFrameSize);
        }
        RoutineTask& task = *tasks[i].task;
        task.ResumeIfDue(pass);
        // The routine may have started others, and so moved the list.
        tasks[i].awaited = task.Awaited();
        tasks[i].innermostFrame = task.InnermostFrame();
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
