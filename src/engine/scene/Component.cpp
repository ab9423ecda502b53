/*
 * Carries a component through its life of waking, running, pausing and ending, with the flags
 * `woken`, `running` and `ended` keeping a step from being repeated. RefreshRunning derives
 * `running` from the other flags and the object's activity, so SetEnabled and EndLife call it
 * after changing theirs. Routines and delayed calls share one list, told apart by `isCall`, so
 * that either kind can be stopped alone.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

Routine DelayedCall(float seconds, Callback<> call) {
    co_await Seconds(seconds);
    call();
}

template <class Launched>
RoutineHandle Launch(Routine routine, bool isCall, std::vector<Launched>& launched) {
    // Finished entries are cleared out at the next launch, which keeps the list from growing with
    // each routine ever started.
    std::erase_if(launched, [](const Launched& each) { return !each.handle.IsRunning(); });
    RoutineTask& task = RoutineScheduler::Add(std::move(routine));
    // Listed before its first step, so that a stop called from within that step reaches it. The
    // handle is copied out because the step may launch more and move the list's elements.
    const RoutineHandle handle = launched.emplace_back(RoutineHandle(&task), isCall).handle;
    RoutineScheduler::RunFirstStep(task);
    return handle;
}

// Stopping runs none of a routine's code, so the list stays as it is meanwhile.
template <class Launched>
void StopAll(bool calls, std::vector<Launched>& launched) {
    std::erase_if(launched, [calls](const Launched& each) {
        if (each.isCall != calls) return false;
        each.handle.Stop();
        return true;
    });
}

}  // namespace

const ComponentType& Component::StaticType() {
    static const ComponentType type{"Component", typeid(Component), nullptr, nullptr, {}};
    return type;
}

Vec3 Component::Position() const { return object->Position(); }
void Component::SetPosition(Vec3 position) { object->SetPosition(position); }
bool Component::IsActive() const { return object->IsActive(); }
const Trackable* Component::LivesWith() const { return object ? object->LivesWith() : nullptr; }
void Component::SetActive(bool value) { object->SetActive(value); }

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshRunning();
}

void Component::Remove() {
    if (ended) return;
    EndLife();
    Expire();
    if (const auto* placement = dynamic_cast<Placement*>(this); placement == object->placement) {
        object->placement = nullptr;
    }
    // Looked up only after EndLife, whose callbacks may have changed the list. The pointer is
    // moved out before the erase, so that erasing does not destroy the component whose method is
    // still running.
    const auto slot = std::ranges::find(object->components, this, &std::unique_ptr<Component>::get);
    World::Bury(std::move(*slot));
    object->components.erase(slot);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return IsActive() && !ended ? Launch(std::move(routine), false, launched) : RoutineHandle{};
}

void Component::StopRoutines() { StopAll(false, launched); }

RoutineHandle Component::CallAfter(float seconds, Callback<> call) {
    return ended ? RoutineHandle{} : Launch(DelayedCall(seconds, std::move(call)), true, launched);
}

void Component::CancelCalls() { StopAll(true, launched); }

void Component::WakeIfDue() {
    if (woken || ended || !IsActive()) return;
    woken = true;
    const StructureScope scope(*this);
    World::Call(*this, &Component::OnWake);
}

void Component::RefreshRunning() {
    const bool shouldRun = woken && enabled && !ended && IsActive();
    if (running == shouldRun) return;
    // Set before the callback, so that a nested call compares with the new state: an OnEnable that
    // disables its own component gets OnDisable, not a second OnEnable.
    running = shouldRun;
    if (running) World::Enlist(*this);
    World::Call(*this, running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::EndLife() {
    if (ended) return;
    // Set first: it makes RefreshRunning send OnDisable to a running component ahead of OnDestroy,
    // and keeps those callbacks from launching anything new.
    ended = true;
    RefreshRunning();
    if (woken) World::Call(*this, &Component::OnDestroy);
    StopRoutines();
    CancelCalls();
}
