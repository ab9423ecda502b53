// The scene tree's root and the order of a frame. The window's loop, the driver and tests call Step.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/SceneObject.h"

class World {
public:
    // Where the engine's systems run. A frame is: scene load, Input, Services, starts, fixed steps (OnFixedStep,
    // Physics, routines), OnUpdate, tweens, routines, Animation, OnLateUpdate, Layout, drawing, end-of-frame routines,
    // destruction. Reset runs only when the world is emptied.
    enum class Phase { Input, Services, Physics, Animation, Layout, Reset, Count };

    // Returns true, so that a source can register itself:  const bool added = World::AddSystem(Phase::Physics, Step);
    static bool AddSystem(Phase phase, void (*system)());

    // Runs one frame that took `realSeconds`.
    static void Step(double realSeconds, const std::function<void()>& draw = {});

    static void NotifyBackground(bool inBackground);
    static void NotifyQuit();

    // Destroys every object, those kept across scenes too.
    static void Reset();

    // The parent of the objects at the top of the scene. It has no transform or components.
    static SceneObject& Root();

    // The first such component on an active object.
    template <class T>
    static T* Find() {
        for (const Handle<T>& match : Root().GetAllInChildren<T>()) {
            if (dynamic_cast<Component&>(*match).IsActive()) return match;
        }
        return nullptr;
    }

    // Makes one of the engine's calls on a component. An exception is logged with the component's place.
    template <class... Parameters, class... Args>
    static void Call(Component& component, void (Component::*hook)(Parameters...), Args&&... args) {
        try {
            (component.*hook)(args...);
        } catch (const std::exception& exception) {
            LogFailure(component, exception);
        }
    }

private:
    friend class Component;
    friend class SceneObject;

    static void Enlist(Component& component);
    static void DestroyLater(SceneObject& object);
    // Keeps the memory until the frame's end, for code that is still running in it.
    static void Bury(std::unique_ptr<Trackable> dead);
    static void LogFailure(const Component& component, const std::exception& exception);

    static void AdvanceClocks(double realSeconds);
    static void RunStarts();
    static void RunFixedSteps();
    static void RunTick(Component::Tick tick, void (Component::*hook)());
    static void FreeTheDead();
};
