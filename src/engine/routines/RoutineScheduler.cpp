#include "engine/routines/RoutineScheduler.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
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
        calls.push_back({std::move(routine), waitCount});
    }

    void BeginWait(const Wait& newWait) {
        wait = newWait;
        pass = PassOf(wait.kind);
        begunInPass = PassNumber(pass);
        dueTime = wait.seconds - kTimeTolerance + (wait.kind == Wait::Kind::RealTime ? Time::Real() : Time::Now());
        ++waitCount;
    }

    void ResumeIfDue(Pass current) {
        if (pass != current || !IsAlive() || begunInPass == PassNumber(pass)) return;
        if (!Guarded([this] { IsWaitOver() ? RunToNextWait() : void(); })) Stop();
    }

    void RunToNextWait() {
        const unsigned waitsBefore = waitCount;
        while (IsAlive() && waitCount == waitsBefore) {
            const Routine::Frame frame = calls.back().routine.frame;
            frame.resume();
            if (!frame.done()) continue;
            if (frame.promise().exception) std::rethrow_exception(frame.promise().exception);

            const bool hasYielded = calls.back().waitsAtStart != waitCount;
            calls.pop_back();
            if (calls.empty()) return Stop();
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
            default: return true;
        }
    }

    Pass pass = Pass::Frame;
    std::int64_t begunInPass = 0;
    double dueTime = 0;
    Wait wait;
    unsigned waitCount = 0;
    std::vector<Call> calls;
};

namespace {

// Never destroyed: at exit the routines' variables may refer to objects that have already gone.
std::vector<std::unique_ptr<RoutineTask>>& tasks = *new std::vector<std::unique_ptr<RoutineTask>>;

}  // namespace

void Routine::await_suspend(Frame caller) { caller.promise().task->Push(std::move(*this)); }

void Wait::await_suspend(Routine::Frame caller) const { caller.promise().task->BeginWait(*this); }

RoutineHandle::RoutineHandle(RoutineTask* task) : task(task) {}

void RoutineHandle::Stop() const {
    if (task) task->Stop();
}

Wait RoutineHandle::operator co_await() const { return {.kind = Wait::Kind::Ending, .ending = task}; }

RoutineTask& RoutineScheduler::Add(Routine routine) {
    return *tasks.emplace_back(std::make_unique<RoutineTask>(std::move(routine)));
}

void RoutineScheduler::RunFirstStep(RoutineTask& task) {
    if (!Guarded([&] { task.RunToNextWait(); })) task.Stop();
}

void RoutineScheduler::Resume(Pass pass) {
    if (pass == Pass::FixedStep) ++fixedPasses;
    if (pass == Pass::EndOfFrame) ++endOfFramePasses;
    for (std::size_t i = 0; i < tasks.size(); ++i) tasks[i]->ResumeIfDue(pass);
}

void RoutineScheduler::Sweep() {
    // Freed only after the list is whole again: a routine's variables may start or stop others as they go.
    std::vector<std::unique_ptr<RoutineTask>> ended;
    for (auto& task : tasks) {
        if (!task->IsAlive()) ended.push_back(std::move(task));
    }
    if (!ended.empty()) std::erase(tasks, nullptr);
}
