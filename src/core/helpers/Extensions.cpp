/*
 * Runs an action after a delay as a routine of the component, and waits out real time frame by
 * frame.
 */
#include "core/helpers/Extensions.h"

#include "engine/core/Time.h"

namespace {

Routine CallLater(std::function<void()> action, float seconds) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

RoutineHandle Extensions::Invoke(Component& component, std::function<void()> action, float seconds) {
    return component.StartRoutine(CallLater(std::move(action), seconds));
}

Routine RoutineUtilities::WaitForRealTime(float delay) {
    // The end is fixed once, so uneven frames do not add up, though the last may overrun it.
    const double end = Time::Real() + delay;
    while (Time::Real() < end) co_await NextFrame();
}
