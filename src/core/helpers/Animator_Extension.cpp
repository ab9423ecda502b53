/*
 * Waits for animations and checks beforehand that such waits can work. The waiting routines poll
 * the animator once a frame through IsFinished. The Require checks look at the controller's states
 * without playing them and throw DataError when a state breaks a promise. They all start from
 * RequireState, which rejects a missing controller or an unknown state, so the code after it can
 * use the controller untested.
 */
#include "core/helpers/Animator_Extension.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/animation/AnimationController.h"
#include "engine/data/DataNode.h"

namespace {

// The result refers into the controller's own list of states, so it must not outlive the
// controller. A missing controller ends in the same error as a missing state.
const AnimationState& RequireState(const Animator& animator, std::string_view stateName) {
    const AnimationController* controller = animator.controller.shared.get();
    const int index = controller ? controller->FindState(stateName) : -1;
    if (index < 0) throw DataError(fmt::format("the animator needs a state '{}'", stateName));
    return controller->states[index];
}

// The transitions that it takes at its end with no trigger or parameter.
bool EndsBy(const AnimationTransition& transition) {
    // A transition with no conditions passes too, since all_of is true for an empty list. One that
    // needs both the end and a trigger does not.
    return std::ranges::all_of(transition.conditions, [](const AnimationCondition& condition) {
        return condition.test == AnimationCondition::Test::Ended;
    });
}

}  // namespace

// A normalized time of 1 means the state has played through once. With a name given, an animator
// at the end of some other state is not finished.
bool Animator_Extension::IsFinished(const Animator* animator, std::string_view stateName) {
    return !animator || (animator->NormalizedTime() >= 1 && (stateName.empty() || animator->IsInState(stateName)));
}

Routine Animator_Extension::WaitForFinish(Handle<Animator> animator) {
    while (!IsFinished(animator)) co_await NextFrame();
}

// The name is a string held by the routine, because a view could outlive the caller's text while
// the routine is suspended.
Routine Animator_Extension::WaitForFinish(Handle<Animator> animator, std::string stateName) {
    while (animator && !animator->IsInState(stateName)) co_await NextFrame();
    while (!IsFinished(animator) && animator->IsInState(stateName)) co_await NextFrame();
}

void Animator_Extension::RequireEvent(const Animator& animator, std::string_view stateName, std::string_view action,
                                      bool isAtEnd) {
    const AnimationState& state = RequireState(animator, stateName);
    // With isAtEnd in a state 1.5 s long, an event at 1.5 counts and one at 1.4 does not.
    const bool isCalled = std::ranges::any_of(state.Main().events, [&](const AnimationEvent& event) {
        return event.call.IsScalar() && event.call.Text() == action && (!isAtEnd || event.time >= state.Main().length);
    });
    if (!isCalled) {
        throw DataError(fmt::format("the state '{}' must call {}{}", stateName, action, isAtEnd ? " at its end" : ""));
    }
}

void Animator_Extension::RequireCalls(const Animator& animator, std::string_view stateName,
                                      std::initializer_list<std::string_view> actions, double withinSeconds) {
    // Called just for its throw, so that an unknown state is reported as such and not as a missing
    // call.
    RequireState(animator, stateName);
    const std::vector<std::string> calls = animator.EventsOf(stateName, withinSeconds);
    auto next = calls.begin();
    for (std::string_view action : actions) {
        // The search resumes after the previous match, which enforces the order. For calls a, x, b
        // the actions a, b pass and b, a fail; an action listed twice must be called twice.
        next = std::find(next, calls.end(), action);
        if (next == calls.end()) {
            throw DataError(fmt::format("the state '{}' must call {}{}", stateName, fmt::join(actions, ", then "),
                                        std::isinf(withinSeconds) ? "" : fmt::format(" within {} s", withinSeconds)));
        }
        ++next;
    }
}

void Animator_Extension::RequireHold(const Animator& animator, std::string_view stateName) {
    const AnimationState& state = RequireState(animator, stateName);
    if (state.Main().loop || std::ranges::any_of(state.transitions, EndsBy)) {
        throw DataError(fmt::format("the state '{}' must hold at its end", stateName));
    }
}

void Animator_Extension::RequireNext(const Animator& animator, std::string_view stateName, std::string_view nextName) {
    const AnimationState& state = RequireState(animator, stateName);
    // RequireState has already thrown if there is no controller.
    const AnimationController& controller = *animator.controller.shared;
    const bool leadsOn = std::ranges::any_of(state.transitions, [&](const AnimationTransition& transition) {
        return EndsBy(transition) && controller.states[transition.target].name == nextName;
    });
    if (!leadsOn) throw DataError(fmt::format("the state '{}' must lead into '{}'", stateName, nextName));
}
