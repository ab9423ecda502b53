// Owns the running routines and resumes them in the order in which they were started. Only World and Component call it.
#pragma once

#include "engine/routines/Routine.h"

class RoutineScheduler {
public:
    enum class Pass { Frame, FixedStep, EndOfFrame };

    // Takes the routine without running it, so that its owner holds the handle before the first step can stop it.
    static RoutineTask& Add(Routine routine);
    static void RunFirstStep(RoutineTask& task);

    static void Resume(Pass pass);

    // Frees the routines that have ended. Not to be called while one runs.
    static void Sweep();
};
