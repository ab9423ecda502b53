// Waits for the next call of an event or of a callback, or for an answer to a callback that it hands out:
//     co_await NextEvent(pattern.OnFinished);
//     co_await NextEvent(AnimShotFinished, OnCall::atOnce);
//     NextEvent<const CloudResult&> answer;
//     cloud->Upload(path, text, retries, answer.Listener());
//     const CloudResult result = co_await answer;
// It listens from the moment it is made, and the first call ends the wait. The routine goes on at its turn among the
// routines, or at once, inside the call, as the call that starts a routine runs its first step; either way it gets the
// call's arguments (one as a value, several as a tuple). A call that comes before the routine awaits it is kept, and
// the routine goes on at the next frame. Later calls do nothing, and so does any call once the routine has stopped,
// with its object deactivated, despawned or destroyed. The listener belongs to this awaitable, which lives among the
// routine's variables, so it goes with the routine.
#pragma once

#include <optional>
#include <tuple>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/ForOneLife.h"
#include "engine/routines/Routine.h"

template <class... Args>
class [[nodiscard]] NextEvent : Trackable {
public:
    explicit NextEvent(OnCall resumes = OnCall::atItsTurn) : resumes(resumes) {}
    explicit NextEvent(Event<Args...>& event, OnCall resumes = OnCall::atItsTurn) : resumes(resumes) {
        event.Add(Listener());
    }
    // Takes the callback's place.
    explicit NextEvent(Callback<Args...>& slot, OnCall resumes = OnCall::atItsTurn) : resumes(resumes) {
        slot = Listener();
    }
    // Takes the place of what a pooled object was handed for this life.
    template <class Holder>
    explicit NextEvent(ForOneLife<Callback<Args...>, Holder>& slot, OnCall resumes = OnCall::atItsTurn)
        : resumes(resumes) {
        slot = Listener();
    }
    // Stays where it is made, as the listener belongs to it.
    NextEvent(const NextEvent&) = delete;
    NextEvent& operator=(const NextEvent&) = delete;
    using Trackable::operator new;
    using Trackable::operator delete;

    // Every one handed out is the same listener.
    Callback<Args...> Listener() {
        return {this, [this](Args... args) { Take(args...); }};
    }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame caller) {
        if (values) {
            NextFrame().await_suspend(caller);
        } else {
            wait.Begin(caller, resumes);
        }
    }
    auto await_resume() {
        if constexpr (sizeof...(Args) == 1) {
            return std::get<0>(std::move(*values));
        } else if constexpr (sizeof...(Args) > 1) {
            return std::move(*values);
        }
    }

private:
    void Take(Args... args) {
        if (values) return;
        values.emplace(args...);
        wait.Resume();  // This may be gone now.
    }

    OnCall resumes;
    std::optional<std::tuple<std::decay_t<Args>...>> values;
    CallWait wait;
};
