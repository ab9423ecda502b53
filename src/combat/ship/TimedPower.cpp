/*
 * Counts in a routine on the owner. A second pick-up only zeroes the elapsed time which that
 * routine reads: a power of 10 seconds picked up again at 7 expires at about 17.
 */
#include "combat/ship/TimedPower.h"

#include "engine/core/Time.h"

bool TimedPower::StartOrProlong(Component& owner, float seconds, Callback<> onExpired) {
    elapsed = 0;
    if (isOn) return false;
    isOn = true;
    duration = seconds;
    counting = owner.StartRoutine(Count(std::move(onExpired)));
    return true;
}

void TimedPower::Stop() {
    isOn = false;
    counting.Stop();
}

Routine TimedPower::Count(Callback<> onExpired) {
    while (elapsed <= duration) {
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    onExpired();
}
