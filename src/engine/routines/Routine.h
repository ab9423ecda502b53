// Behaviour that takes time, written as a coroutine and started with Component::StartRoutine:
//     Routine Door::Open(float pause) { co_await Seconds(pause); co_await Swing(); }
// It waits for a frame, the frame's end, a fixed step, game or real seconds, a condition, another routine, or an event
// (NextEvent.h). Every wait yields at least once. Take arguments by value, and never make a coroutine of a capturing
// lambda. g++ 12 destroys a lambda's captures twice when it is written inside a co_await expression: name it on the
// line before.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"

class RoutineTask;

// Does nothing until it is started, or awaited by another routine, which then runs it as a part of itself.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Kept by the task that runs the frame, so that the frame holds only what its routine needs.
        void unhandled_exception();
        // Beside the objects whose routines they are.
        static void* operator new(std::size_t bytes) { return ObjectHeap::Allocate(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept { ObjectHeap::Free(frame, bytes); }

        RoutineTask* task = nullptr;
        std::uint32_t id = 0;  // The task's, by which the scheduler finds what it waits for.
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend class RoutineTask;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// What a routine is waiting for. Made by the functions below. Small: the frame of a routine holds the one it awaits.
struct [[nodiscard]] Wait {
    enum class Kind : std::uint8_t {
        Frame,
        GameTime,
        RealTime,
        Condition,
        Ending,
        FixedStep,
        EndOfFrame,
        Call,
        CallAtOnce
    };

    Kind kind = Kind::Frame;
    float seconds = 0;
    Handle<const Trackable> ending;
    bool (*test)(void*) = nullptr;
    void* testState = nullptr;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame caller) const;
    void await_resume() const {}
};

// A wait for a frame, a pass or a time, which most routines await: smaller still, so that a short routine's frame
// takes a cache line less.
struct [[nodiscard]] PlainWait {
    Wait::Kind kind = Wait::Kind::Frame;
    float seconds = 0;

    operator Wait() const { return {kind, seconds}; }
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame caller) const { Wait(*this).await_suspend(caller); }
    void await_resume() const {}
};

inline PlainWait NextFrame() { return {Wait::Kind::Frame}; }
inline PlainWait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline PlainWait FixedStep() { return {Wait::Kind::FixedStep}; }
inline PlainWait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline PlainWait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }

// Waits for the first later frame in which the condition holds:  co_await Until([&] { return isReady; });
template <class Condition>
class [[nodiscard]] Until {
public:
    static_assert(std::is_trivially_copyable_v<Condition>, "capture by reference: the routine's variables stay alive");

    explicit Until(Condition condition) : condition(condition) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame caller) {
        const auto test = [](void* state) { return static_cast<bool>((*static_cast<Condition*>(state))()); };
        Wait{.kind = Wait::Kind::Condition, .test = test, .testState = &condition}.await_suspend(caller);
    }
    void await_resume() const {}

private:
    Condition condition;
};

// Where a routine that awaits a call goes on.
enum class OnCall {
    atItsTurn,  // Among the routines, in that frame or the next, as if the call had made a condition true.
    atOnce,     // Inside the call, as an operation that the call named would run.
};

// A wait that a call ends: what NextEvent is made of.
class CallWait {
public:
    // From an awaitable's await_suspend: the routine waits until Resume.
    void Begin(Routine::Frame caller, OnCall resumes);
    // Ends the wait, if the routine is still in it and has not been stopped. At once, it runs the routine to its next
    // wait inside this call, and the awaitable may be gone when this returns.
    void Resume() const;

private:
    Handle<RoutineTask> task;
    unsigned waitNumber = 0;
};

// A started routine or a delayed call. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineTask* task);

    bool IsRunning() const { return task.Get() != nullptr; }
    void Stop() const;
    Wait operator co_await() const;

private:
    Handle<RoutineTask> task;
};
