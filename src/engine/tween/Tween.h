// Moves a value of an object to a target over game time, linearly unless told otherwise:
//     drift = Tween::MoveZ(Object(), endZ, seconds).With(Ease::OutQuad).Then({this, &Effect::Finish});
// A tween goes on while its object is inactive, and ends at once with each of its lives: a despawn, or its destruction.
// Stopping one does not complete it. For a sequence,
// await the tweens in a routine.
#pragma once

#include "engine/core/Callback.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Easing.h"

class TweenState;

class Tween {
public:
    Tween() = default;

    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween MoveX(SceneObject& object, float to, float seconds);
    static Tween MoveY(SceneObject& object, float to, float seconds);
    static Tween MoveZ(SceneObject& object, float to, float seconds);
    static Tween MoveLocal(SceneObject& object, Vec3 to, float seconds);
    static Tween MoveLocalX(SceneObject& object, float to, float seconds);
    static Tween MoveLocalY(SceneObject& object, float to, float seconds);
    static Tween MoveLocalZ(SceneObject& object, float to, float seconds);
    static Tween Scale(SceneObject& object, Vec3 to, float seconds);
    // By the shortest turn, to Euler angles.
    static Tween Rotate(SceneObject& object, Vec3 to, float seconds);
    static Tween RotateLocal(SceneObject& object, Vec3 to, float seconds);
    static Tween Value(SceneObject& object, float from, float to, float seconds, Callback<float> onValue);

    // Every tween of that object, not of its children.
    static void StopAll(SceneObject& object);

    Tween With(Ease ease) const;
    // The start value is taken when the delay is over.
    Tween After(float delaySeconds) const;
    Tween Then(Callback<> onComplete) const;
    Tween InRealTime() const;
    // Both run until stopped.
    Tween Looping() const;
    Tween BackAndForth() const;

    bool IsRunning() const { return state.Get() != nullptr; }
    void Stop() const;
    // Waits until it has completed or been stopped.
    Wait operator co_await() const;

private:
    friend class World;

    static Tween Start(SceneObject& object, const struct TweenChannel& channel, Vec4 to, float seconds);
    static void StepAll();

    Handle<TweenState> state;
};
