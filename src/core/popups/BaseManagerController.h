// The object that carries the popup managers and outlives scenes. It also runs routines for code that has no live
// component of its own, or that must go on while its popup is hidden.
#pragma once

#include "engine/scene/Component.h"

class BaseManagerInstance : public Component {
    COMPONENT(BaseManagerInstance, Component)
};

struct BaseManagerController {
    // Made on first use.
    static BaseManagerInstance& Instance();

    static RoutineHandle StartRoutine(Routine routine) { return Instance().StartRoutine(std::move(routine)); }
    static void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
};
