// Routines whose end can be asked about, and screens that are made hidden on first use.
#pragma once

#include "engine/scene/Template.h"

struct CheckableRoutine {
    // True once the routine has ended or been stopped.
    bool isFinish() const { return !routineHandle.IsRunning(); }

    RoutineHandle routineHandle;
};

struct ComponentExtension {
    static CheckableRoutine StartCheckableRoutine(Component& component, Routine routine) {
        return {component.StartRoutine(std::move(routine))};
    }
    static CheckableRoutine StartCheckableRoutine(Component&, RoutineHandle running) { return {running}; }
    static void StopRoutine(Component&, const CheckableRoutine& routine) { routine.routineHandle.Stop(); }

    // Makes the object as its parent's last child, with the template's local transform, and deactivates it.
    template <class T>
    static T& InstantiateAdvance(const Template& source, SceneObject* parent = nullptr) {
        SceneObject& copy = source.Make(parent);
        copy.SetActive(false);
        return copy.Require<T>();
    }
};
