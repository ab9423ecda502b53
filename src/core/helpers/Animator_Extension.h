// Waiting for an animator's state to play out, as screens do for their show and hide animations. An animator that is
// missing, or is destroyed meanwhile, counts as finished.
#pragma once

#include <string>

#include "engine/animation/Animator.h"

inline namespace AnimatorExtension {

struct Animator_Extension {
    // With a name, the finished state must also be that one.
    static bool IsFinished(const Animator* animator, std::string_view stateName = {});
    static Routine WaitForFinish(Handle<Animator> animator);
    // Waits for the state to become current, however long that takes, and then until it ends or is left.
    static Routine WaitForFinish(Handle<Animator> animator, std::string stateName);
};

}  // namespace AnimatorExtension
