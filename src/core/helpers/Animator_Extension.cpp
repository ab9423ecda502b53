#include "core/helpers/Animator_Extension.h"

bool Animator_Extension::IsFinished(const Animator* animator, std::string_view stateName) {
    return !animator || (animator->NormalizedTime() >= 1 && (stateName.empty() || animator->IsInState(stateName)));
}

Routine Animator_Extension::WaitForFinish(Handle<Animator> animator) {
    while (!IsFinished(animator)) co_await NextFrame();
}

Routine Animator_Extension::WaitForFinish(Handle<Animator> animator, std::string stateName) {
    while (animator && !animator->IsInState(stateName)) co_await NextFrame();
    while (!IsFinished(animator) && animator->IsInState(stateName)) co_await NextFrame();
}
