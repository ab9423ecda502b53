// The clock of a power that lasts a while and that a second pick-up prolongs.
#pragma once

#include "engine/scene/Component.h"

// Seconds, from a base duration and its two bonuses.
inline float PowerDuration(float base, float flatBonus, float percentBonus) {
    return base + flatBonus + percentBonus * base / 100;
}

class TimedPower {
public:
    // Switches it on, and calls `onExpired` once after `seconds` of game time; it stays on until Stop. If it is on
    // already, it only begins again from zero with the duration that it had. Returns whether it was off.
    bool StartOrProlong(Component& owner, float seconds, Callback<> onExpired);
    void Stop();

    bool IsOn() const { return isOn; }
    float Remaining() const { return duration - elapsed; }

private:
    Routine Count(Callback<> onExpired);

    bool isOn = false;
    float duration = 0;
    float elapsed = 0;
    RoutineHandle counting;
};
