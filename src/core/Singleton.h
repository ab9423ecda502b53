// For a component of which there is one, reached from anywhere as T::Instance():
//     class WaveManager : public Component, public Singleton<WaveManager> {
//         void OnWake() override { RegisterInstance(); }
// The instance reads as absent before it has woken and once it is destroyed, and using it then throws.
#pragma once

#include "engine/scene/World.h"

template <class T>
class Singleton {
public:
    static Handle<T> Instance() { return registered; }

    // Also finds an active one that has yet to wake. That walks the scene, so it is not for every frame.
    static Handle<T> FindInstance() { return registered ? registered : Handle<T>(World::Find<T>()); }

protected:
    // Takes the place of any other.
    void RegisterInstance() { registered = static_cast<T*>(this); }

    // For one that outlives scenes. The first stays; a later copy is destroyed with its object and gets false.
    bool RegisterPersistentInstance() {
        T* self = static_cast<T*>(this);
        if (registered && registered != self) {
            self->Object().DestroyNow();
            return false;
        }
        registered = self;
        self->Object().KeepAcrossScenes();
        return true;
    }

    // For one that is made on first use, on an object of its own that outlives scenes.
    static T& InstanceOnDemand(const char* objectName) {
        if (!registered) {
            SceneObject& object = SceneObject::Create(objectName);
            object.KeepAcrossScenes();
            registered = &object.Add<T>();
        }
        return *registered;
    }

private:
    static inline Handle<T> registered;
};
