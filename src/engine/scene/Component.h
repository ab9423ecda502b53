// Base of all behaviour. A component that data can name says so in its class, and lists its designer-set fields and the
// operations that data may call in its source (see Registration.h):
//     class RockFall : public Component {
//         COMPONENT(RockFall, Component)
#pragma once

#include <array>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"

class ComponentType;
class ParticleEmitter;
class SceneObject;
class Shape;

#define COMPONENT(Class, Parent)                                        \
public:                                                                 \
    using Self = Class;                                                 \
    using Base = Parent;                                                \
    static const ComponentType& StaticType();                           \
    const ComponentType& Type() const override { return StaticType(); } \
                                                                        \
private:

class Component : public Trackable {
public:
    static const ComponentType& StaticType();
    virtual const ComponentType& Type() const { return StaticType(); }

    SceneObject& Object() const { return *object; }
    const Trackable* LivesWith() const override;

    // Shortcuts to the object.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    bool IsActive() const;
    void SetActive(bool value);
    template <class T>
    T* Get() const;
    template <class T>
    T& Require() const;

    // A disabled component gets no per-frame calls; its routines go on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Between OnEnable and OnDisable.
    bool IsRunning() const { return running; }
    bool HasWoken() const { return woken; }

    // Removes this component alone, at once.
    void Remove();

    // Runs the routine's first step now. It stops when the object is deactivated, and does not start on an inactive
    // one.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    // Calls after that much game time, even if the object is inactive by then. Despawning cancels it.
    RoutineHandle CallAfter(float seconds, Callback<> call);
    void CancelCalls();

    // --- What the engine calls

    // As soon as the component is on its object: also in a template, and before its fields are set.
    virtual void OnAttached() {}
    // After its file has been read. Throw to reject the designer's values; the error gets the file and line.
    virtual void Validate() const {}
    // Why its file must not give `field`, which the component sets itself when it is installed: the value written
    // would be lost without a word. Null for a field that the file may give.
    virtual const char* WhyNotWritten(std::string_view /*field*/) const { return nullptr; }

    // Once, when the object is first active. All that become active together wake before any of them is enabled. On a
    // pooled object, what OnAttached, OnWake and OnStart take of it is its structure and holds across its lives.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    // Once, before the component's first frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only if it has woken.
    virtual void OnDestroy() {}

    // To every woken component of a pooled object and its descendants: after activation, and before deactivation. The
    // life ends after OnDespawned, and with it every handle and callback of that life.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

    // To the components on the object of a shape that has begun or ceased to touch `other`, or was hit by a particle.
    virtual void OnContact(Shape& /*other*/) {}
    virtual void OnContactEnd(Shape& /*other*/) {}
    virtual void OnParticleContact(ParticleEmitter& /*emitter*/, Vec3 /*point*/) {}

    // To every woken component on an active object.
    virtual void OnBackground(bool /*inBackground*/) {}
    virtual void OnQuit() {}

private:
    friend class ObjectBuilder;
    friend class SceneObject;
    friend class World;

    enum Tick { kFixedStep, kUpdate, kLateUpdate, kTickCount };
    enum class TickState : unsigned char { Unlisted, Listed, Unwanted };

    // Override these freely. They are private because the defaults take the component off the list for good.
    virtual void OnFixedStep() { ticks[kFixedStep] = TickState::Unwanted; }
    virtual void OnUpdate() { ticks[kUpdate] = TickState::Unwanted; }
    virtual void OnLateUpdate() { ticks[kLateUpdate] = TickState::Unwanted; }

    void WakeIfDue();
    void RefreshRunning();
    void EndLife();

    SceneObject* object = nullptr;
    bool enabled = true;
    bool woken = false;
    bool running = false;
    bool started = false;
    bool ended = false;
    std::array<TickState, kTickCount> ticks{};
    // Its routines and delayed calls in one list, which keeps a component, and a shape with it, in fewer cache lines.
    struct Launched {
        RoutineHandle handle;
        bool isCall;
    };
    std::vector<Launched> launched;
};
