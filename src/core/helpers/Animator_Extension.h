// Waiting for an animator's state to play out, as screens do for their show and hide animations. An animator that is
// missing, or is destroyed meanwhile, counts as finished.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/animation/Animator.h"

inline namespace AnimatorExtension {

struct Animator_Extension {
    // With a name, the finished state must also be that one.
    static bool IsFinished(const Animator* animator, std::string_view stateName = {});
    static Routine WaitForFinish(Handle<Animator> animator);
    // Waits for the state to become current, however long that takes, and then until it ends or is left.
    static Routine WaitForFinish(Handle<Animator> animator, std::string stateName);

    // For the Validate of a component whose code waits on its animator's states. Each throws, naming the controller's
    // state, when the controller does not keep the promise.
    // The state calls the action, at its very end when `isAtEnd`.
    static void RequireEvent(const Animator& animator, std::string_view stateName, std::string_view action,
                             bool isAtEnd = false);
    // The state calls these actions in this order, perhaps with others between them, within that many seconds of its
    // start at the animator's speed.
    static void RequireCalls(const Animator& animator, std::string_view stateName,
                             std::initializer_list<std::string_view> actions, double withinSeconds = INFINITY);
    // The state neither loops nor moves on by itself when it ends, so that its end stays on screen.
    static void RequireHold(const Animator& animator, std::string_view stateName);
    // The state moves on by itself into `nextName` when it ends.
    static void RequireNext(const Animator& animator, std::string_view stateName, std::string_view nextName);
};

}  // namespace AnimatorExtension
