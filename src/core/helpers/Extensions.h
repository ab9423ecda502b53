// Delays for components and their routines.
#pragma once

#include "engine/scene/Component.h"

struct Extensions {
    // Calls the action after that much game time, unless the component's routines are stopped first.
    static RoutineHandle Invoke(Component& component, std::function<void()> action, float seconds);
};

struct RoutineUtilities {
    // Unlike RealSeconds, ends without yielding when there is no delay.
    static Routine WaitForRealTime(float delay);
};
