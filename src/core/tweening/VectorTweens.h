// Tween routines for vectors, whole or along some axes; the other axes keep the values of `thisVector`.
#pragma once

#include "core/tweening/TweenRoutine.h"
#include "engine/core/Math.h"

namespace TweeningExtension2 {

// Declares routines that carry a vector from a start to an end over a duration and hand the values
// to a callback. Vectors come in by value, so a running tween neither follows later changes to the
// caller's variable nor writes to it; the caller has to store what the callback receives. The
// forms with no start argument have only thisVector to start from, while the others take their
// start explicitly. The helpers at the end return nothing and give their result through their
// first parameter.
struct Vector3_Extension {
    // From (1, 2, 3) with toX 5, x goes from 1 to 5 while the callback still receives y as 2 and z
    // as 3.
    static Routine TweenXTo(Vec3 thisVector, float toX, float duration, OnChange<Vec3> callbackOnChange,
                            Curve interpolation = Interpolation::smooth);
    // The start is fromX, so thisVector matters here for its y and z.
    static Routine TweenX(Vec3 thisVector, float fromX, float toX, float duration, OnChange<Vec3> callbackOnChange,
                          Curve interpolation = Interpolation::smooth);
    static Routine TweenYTo(Vec3 thisVector, float toY, float duration, OnChange<Vec3> callbackOnChange,
                            Curve interpolation = Interpolation::smooth);
    static Routine TweenY(Vec3 thisVector, float fromY, float toY, float duration, OnChange<Vec3> callbackOnChange,
                          Curve interpolation = Interpolation::smooth);
    static Routine TweenZTo(Vec3 thisVector, float toZ, float duration, OnChange<Vec3> callbackOnChange,
                            Curve interpolation = Interpolation::smooth);
    // As with the other single axes, the callback receives a whole vector, so storing it also puts
    // back the x and y that thisVector had at the call.
    static Routine TweenZ(Vec3 thisVector, float fromZ, float toZ, float duration, OnChange<Vec3> callbackOnChange,
                          Curve interpolation = Interpolation::smooth);
    // The callback receives a Vec2, which has no room for z: the caller combines it with a z of
    // its own. TweenFixedXYTo differs in that its callback takes a Vec3.
    static Routine TweenXYTo(Vec3 thisVector, Vec2 toVector, float duration, OnChange<Vec2> callbackOnChange,
                             Curve interpolation = Interpolation::smooth);
    static Routine TweenXY(Vec3 thisVector, Vec2 fromVector, Vec2 toVector, float duration,
                           OnChange<Vec2> callbackOnChange, Curve interpolation = Interpolation::smooth);
    static Routine TweenTo(Vec3 thisVector, Vec3 toVector, float duration, OnChange<Vec3> callbackOnChange,
                           Curve interpolation = Interpolation::smooth);
    // Both ends are given for all three axes, which leaves thisVector no axis to fill in.
    static Routine Tween(Vec3 thisVector, Vec3 fromVector, Vec3 toVector, float duration,
                         OnChange<Vec3> callbackOnChange, Curve interpolation = Interpolation::smooth);
    // Backwards: from `toVector` to `thisVector`.
    static Routine TweenFrom(Vec3 thisVector, Vec3 toVector, float duration, OnChange<Vec3> callbackOnChange,
                             Curve interpolation = Interpolation::smooth);

    // These step with the fixed step.
    static Routine TweenFixedXTo(Vec3 thisVector, float toX, float duration, OnChange<Vec3> callbackOnChange,
                                 Curve interpolation = Interpolation::smooth);
    static Routine TweenFixedYTo(Vec3 thisVector, float toY, float duration, OnChange<Vec3> callbackOnChange,
                                 Curve interpolation = Interpolation::smooth);
    static Routine TweenFixedZTo(Vec3 thisVector, float toZ, float duration, OnChange<Vec3> callbackOnChange,
                                 Curve interpolation = Interpolation::smooth);
    static Routine TweenFixedTo(Vec3 thisVector, Vec3 toVector, float duration, OnChange<Vec3> callbackOnChange,
                                Curve interpolation = Interpolation::smooth);
    // Reports z as 0.
    static Routine TweenFixedXYTo(Vec3 thisVector, Vec2 toVector, float duration, OnChange<Vec3> callbackOnChange,
                                  Curve interpolation = Interpolation::smooth);

    // The result goes into value. The ends are copies, so value may be the same variable as one of
    // the arguments without disturbing the calculation.
    static void Interpolate(Vec3& value, Vec3 start, Vec3 end, float t, Curve interpolation);
    // The start is a Vec3 but the end and the result are Vec2, so the z of start has no place in
    // the result.
    static void InterpolateXY(Vec2& value, Vec3 start, Vec2 end, float t, Curve interpolation);
    static void InterpolateValue(float& value, float start, float end, float t, Curve interpolation);
};

// The same scheme for two axes, where the callbacks receive a Vec2 throughout. A single-axis tween
// here has just one other axis to keep.
struct Vector2_Extension {
    static Routine TweenXTo(Vec2 thisVector, float toX, float duration, OnChange<Vec2> callbackOnChange,
                            Curve interpolation = Interpolation::smooth);
    // From (1, 2) with fromX 4 and toX 6, x runs from 4 to 6 and y stays 2; the 1 is not used as a
    // start.
    static Routine TweenX(Vec2 thisVector, float fromX, float toX, float duration, OnChange<Vec2> callbackOnChange,
                          Curve interpolation = Interpolation::smooth);
    static Routine TweenYTo(Vec2 thisVector, float toY, float duration, OnChange<Vec2> callbackOnChange,
                            Curve interpolation = Interpolation::smooth);
    static Routine TweenY(Vec2 thisVector, float fromY, float toY, float duration, OnChange<Vec2> callbackOnChange,
                          Curve interpolation = Interpolation::smooth);
    static Routine TweenTo(Vec2 thisVector, Vec2 toVector, float duration, OnChange<Vec2> callbackOnChange,
                           Curve interpolation = Interpolation::smooth);
    static Routine Tween(Vec2 thisVector, Vec2 fromVector, Vec2 toVector, float duration,
                         OnChange<Vec2> callbackOnChange, Curve interpolation = Interpolation::smooth);
    // Goes on while the game is paused.
    static Routine TweenYUnscaleTimeTo(Vec2 thisVector, float toY, float duration, OnChange<Vec2> callbackOnChange,
                                       Curve interpolation = Interpolation::smooth);

    static void Interpolate(Vec2& value, Vec2 start, Vec2 end, float t, Curve interpolation);
    // Works on one float, so a single axis can be moved without touching the other.
    static void InterpolateComponent(float& value, float start, float end, float t, Curve interpolation);
};

}  // namespace TweeningExtension2
