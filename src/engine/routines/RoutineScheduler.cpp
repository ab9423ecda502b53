#include "engine/routines/RoutineScheduler.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Gaps.h"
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

// Only compared for equality, so the low bits are enough.
std::uint32_t PassNumber(Pass pass) {
    if (pass == Pass::FixedStep) return std::uint32_t(fixedPasses);
    return std::uint32_t(pass == Pass::EndOfFrame ? endOfFramePasses : Time::Frame());
}

}  // namespace

// One started routine, with the routines it is awaiting stacked on top of it: what handles point to, and what a pass
// seldom needs. What it waits for and where it goes on live in the list of tasks, which a pass reads in a row.
class RoutineTask : public Trackable {
public:
    explicit RoutineTask(std::uint32_t id) : Trackable(Span::Brief), id(id) {}

    ~RoutineTask() override {
        // Innermost first: it may refer to the variables of its callers.
        while (!calls.empty()) calls.pop_back();
    }

    void Stop();
    void Push(Routine routine);
    // By the task's id, as the pass calls them: what they need of the task itself is seldom needed.
    static void BeginWait(std::uint32_t id, const Wait& wait);
    static void ResumeIfOver(std::uint32_t id);
    static void EndCallWait(std::uint32_t id, unsigned awaitedWait);
    static void RunToNextWait(std::uint32_t id);

    const std::uint32_t id;

private:
    friend struct Routine::promise_type;

    struct Call {
        Routine routine;
        unsigned waitsAtStart;
    };

    std::vector<Call> calls;
    Handle<const Trackable> ending;  // What an ending wait awaits.
    std::exception_ptr exception;    // Thrown out of the innermost frame, which has then ended.
};

void Routine::promise_type::unhandled_exception() { task->exception = std::current_exception(); }

namespace {

// Bytes; the two cache lines of a short routine's frame, which starts one.
constexpr std::size_t kUsualFrameSize = 128;

// A task as a pass reads it: enough to pass it by, to ask early for the frame it goes on in, and, for a wait of frames,
// times, conditions or calls, to run it, without a look at the task itself. In one cache line.
struct alignas(64) Scheduled {
    bool MayBeDue(Pass current) const {
        if (stopped || pass != current || begunInPass == PassNumber(pass)) return false;
        if (kind == Wait::Kind::GameTime) return Time::Now() >= dueTime;
        return kind != Wait::Kind::RealTime || Time::Real() >= dueTime;
    }

    std::unique_ptr<RoutineTask> task;
    Routine::Frame innermostFrame;
    double dueTime = 0;
    bool (*test)(void*) = nullptr;
    void* testState = nullptr;
    std::uint32_t id = 0;
    std::uint32_t begunInPass = 0;
    unsigned waitCount = 0;
    Wait::Kind kind = Wait::Kind::Frame;
    Pass pass = Pass::Frame;
    bool isCalled = false;
    bool stopped = false;  // Its handles read as absent, and it is freed at the next sweep, leaving a gap.
};
static_assert(sizeof(Scheduled) == 64);

// In the order of starting. A task freed at the sweep leaves a gap until there are enough gaps to close; a task's place
// changes only then, and places are kept by id.
struct Tasks {
    std::vector<Scheduled> list;
    std::vector<std::uint32_t> places;
    std::vector<std::uint32_t> freeIds;
    std::vector<std::uint32_t> stopped;  // Since the last sweep.
    // Room for the sweep, kept from one to the next.
    std::vector<std::uint32_t> sweptIds;
    std::vector<std::unique_ptr<RoutineTask>> swept;
    std::size_t gaps = 0;
    // For each pass, the tasks that are waiting for it, so that a pass that none waits for reads none of the list.
    std::array<std::size_t, 3> waiting{};
    // The place of the task that a pass is running. Ids are taken again only at a sweep, never during a pass.
    std::size_t running = SIZE_MAX;
};

// Never destroyed: at exit the routines' variables may refer to objects that have already gone.
Tasks& tasks = *new Tasks;

// The task that a pass is running is found without a look at the places.
Scheduled& At(std::uint32_t id) {
    if (tasks.running < tasks.list.size() && tasks.list[tasks.running].id == id) return tasks.list[tasks.running];
    return tasks.list[tasks.places[id]];
}

void CountWaiting(const Scheduled& scheduled, int change) {
    if (!scheduled.stopped) tasks.waiting[static_cast<std::size_t>(scheduled.pass)] += change;
}

std::uint32_t TakeId() {
    if (tasks.freeIds.empty()) {
        tasks.places.push_back(0);
        return std::uint32_t(tasks.places.size() - 1);
    }
    const std::uint32_t id = tasks.freeIds.back();
    tasks.freeIds.pop_back();
    return id;
}

}  // namespace

void RoutineTask::Stop() {
    if (!IsAlive()) return;
    Expire();
    CountWaiting(At(id), -1);
    At(id).stopped = true;
    tasks.stopped.push_back(id);
}

void RoutineTask::Push(Routine routine) {
    routine.frame.promise().task = this;
    routine.frame.promise().id = id;
    Scheduled& scheduled = At(id);
    scheduled.innermostFrame = routine.frame;
    calls.push_back({std::move(routine), scheduled.waitCount});
}

void RoutineTask::BeginWait(std::uint32_t id, const Wait& wait) {
    Scheduled& scheduled = At(id);
    CountWaiting(scheduled, -1);
    scheduled.kind = wait.kind;
    scheduled.pass = PassOf(wait.kind);
    CountWaiting(scheduled, +1);
    scheduled.begunInPass = PassNumber(scheduled.pass);
    scheduled.dueTime =
        wait.seconds - kTimeTolerance + (wait.kind == Wait::Kind::RealTime ? Time::Real() : Time::Now());
    scheduled.test = wait.test;
    scheduled.testState = wait.testState;
    scheduled.isCalled = false;
    ++scheduled.waitCount;
    if (wait.kind == Wait::Kind::Ending) scheduled.task->ending = wait.ending;
}

void RoutineTask::ResumeIfOver(std::uint32_t id) {
    const Scheduled& scheduled = At(id);
    bool isOver = true;
    switch (scheduled.kind) {
        case Wait::Kind::Condition: isOver = scheduled.test(scheduled.testState); break;
        case Wait::Kind::Ending: isOver = !scheduled.task->ending; break;
        case Wait::Kind::Call: isOver = scheduled.isCalled; break;
        case Wait::Kind::CallAtOnce: isOver = false; break;
        default: break;
    }
    if (isOver) RunToNextWait(id);
}

void RoutineTask::EndCallWait(std::uint32_t id, unsigned awaitedWait) {
    Scheduled& scheduled = At(id);
    if (scheduled.stopped || scheduled.waitCount != awaitedWait) return;
    if (scheduled.kind == Wait::Kind::Call) scheduled.isCalled = true;
    if (scheduled.kind == Wait::Kind::CallAtOnce && !Guarded([id] { RunToNextWait(id); })) At(id).task->Stop();
}

// A routine may start others as it runs, and so move the list: its place is looked up again after each step.
void RoutineTask::RunToNextWait(std::uint32_t id) {
    const unsigned waitsBefore = At(id).waitCount;
    while (!At(id).stopped && At(id).waitCount == waitsBefore) {
        const Routine::Frame frame = At(id).innermostFrame;
        frame.resume();
        if (!frame.done()) continue;
        RoutineTask& task = *At(id).task;
        if (task.exception) std::rethrow_exception(std::exchange(task.exception, nullptr));

        const bool hasYielded = task.calls.back().waitsAtStart != At(id).waitCount;
        task.calls.pop_back();
        if (task.calls.empty()) return task.Stop();
        At(id).innermostFrame = task.calls.back().routine.frame;
        if (!hasYielded) BeginWait(id, NextFrame());
    }
}

void Routine::await_suspend(Frame caller) { caller.promise().task->Push(std::move(*this)); }

void Wait::await_suspend(Routine::Frame caller) const { RoutineTask::BeginWait(caller.promise().id, *this); }

void CallWait::Begin(Routine::Frame caller, OnCall resumes) {
    const std::uint32_t id = caller.promise().id;
    RoutineTask::BeginWait(id, {resumes == OnCall::atOnce ? Wait::Kind::CallAtOnce : Wait::Kind::Call});
    task = caller.promise().task;
    waitNumber = At(id).waitCount;
}

void CallWait::Resume() const {
    if (RoutineTask* waiting = task) RoutineTask::EndCallWait(waiting->id, waitNumber);
}

RoutineHandle::RoutineHandle(RoutineTask* task) : task(task) {}

void RoutineHandle::Stop() const {
    if (task) task->Stop();
}

Wait RoutineHandle::operator co_await() const { return {.kind = Wait::Kind::Ending, .ending = task}; }

RoutineTask& RoutineScheduler::Add(Routine routine) {
    const std::uint32_t id = TakeId();
    tasks.places[id] = std::uint32_t(tasks.list.size());
    RoutineTask& task = *tasks.list.emplace_back(Scheduled{.task = std::make_unique<RoutineTask>(id), .id = id}).task;
    CountWaiting(tasks.list.back(), +1);
    task.Push(std::move(routine));
    return task;
}

void RoutineScheduler::RunFirstStep(RoutineTask& task) {
    if (!Guarded([&] { RoutineTask::RunToNextWait(task.id); })) task.Stop();
}

void RoutineScheduler::Resume(Pass pass) {
    if (pass == Pass::FixedStep) ++fixedPasses;
    if (pass == Pass::EndOfFrame) ++endOfFramePasses;
    if (tasks.waiting[static_cast<std::size_t>(pass)] == 0) return;
    for (std::size_t i = 0; i < tasks.list.size(); ++i) {
        if (!tasks.list[i].MayBeDue(pass)) continue;
        if (i + kPrefetchDistance < tasks.list.size() && tasks.list[i + kPrefetchDistance].MayBeDue(pass))
            PrefetchLines(tasks.list[i + kPrefetchDistance].innermostFrame.address(), kUsualFrameSize);
        const std::uint32_t id = tasks.list[i].id;
        tasks.running = i;
        if (!Guarded([id] { RoutineTask::ResumeIfOver(id); })) At(id).task->Stop();
    }
    tasks.running = SIZE_MAX;
}

void RoutineScheduler::Sweep() {
    if (tasks.stopped.empty()) return;
    // Freed only after the list is whole again: a routine's variables may start or stop others as they go. Their ids
    // are taken again only once they are freed.
    std::vector<std::uint32_t> endedIds = std::move(tasks.stopped);
    tasks.stopped = std::move(tasks.sweptIds);
    tasks.stopped.clear();
    std::vector<std::unique_ptr<RoutineTask>> ended = std::move(tasks.swept);
    // Their places in the list, and then their records, which were last read when they stopped, are asked for
    // together: freed one after another, each would wait for its own.
    for (const std::uint32_t id : endedIds) Prefetch(&tasks.list[tasks.places[id]], 1);
    for (const std::uint32_t id : endedIds) Prefetch(At(id).task.get(), 1);
    for (const std::uint32_t id : endedIds) {
        if (const RoutineTask* task = At(id).task.get()) task->PrefetchExistenceCount();
    }
    for (const std::uint32_t id : endedIds) ended.push_back(std::move(At(id).task));
    tasks.gaps += endedIds.size();
    CloseGapsIfMany(
        tasks.list, tasks.gaps, tasks.places, [](const Scheduled& scheduled) { return !scheduled.task; },
        [](const Scheduled& scheduled) { return scheduled.id; });
    ended.clear();
    tasks.freeIds.insert(tasks.freeIds.end(), endedIds.begin(), endedIds.end());
    tasks.swept = std::move(ended);
    tasks.sweptIds = std::move(endedIds);
}
