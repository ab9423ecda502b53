/*
 * Tweens vectors by building a start and an end and handing both to RunTween, which calls back
 * with the blended value. Single-axis routines copy the other components into both ends, so those
 * stay constant. Names with `To` start from the first argument; their counterparts take the start
 * as a separate argument. The names with `Fixed` advance on fixed steps, one routine uses unscaled
 * time, and the rest follow game time. The input vectors are taken by value, so a running tween
 * doesn't see later changes to the caller's vector.
 */
#include "core/tweening/VectorTweens.h"

#include "core/helpers/Vector_Extension.h"

namespace TweeningExtension2 {

// From (1, 2, 3) to x = 5, an eased 0.5 reports (3, 2, 3). The y and z are those at the time of
// the call, so a callback that stores the whole vector sets them back at every step.
Routine Vector3_Extension::TweenXTo(Vec3 thisVector, float toX, float duration, OnChange<Vec3> callbackOnChange,
                                    Curve interpolation) {
    return RunTween(thisVector, Vector_Extension::SetX(thisVector, toX), duration, callbackOnChange, interpolation);
}

// Puts `fromX` into the vector and continues as TweenXTo; the x of `thisVector` is lost.
Routine Vector3_Extension::TweenX(Vec3 thisVector, float fromX, float toX, float duration,
                                  OnChange<Vec3> callbackOnChange, Curve interpolation) {
    return TweenXTo(Vector_Extension::SetX(thisVector, fromX), toX, duration, callbackOnChange, interpolation);
}

Routine Vector3_Extension::TweenYTo(Vec3 thisVector, float toY, float duration, OnChange<Vec3> callbackOnChange,
                                    Curve interpolation) {
    return RunTween(thisVector, Vector_Extension::SetY(thisVector, toY), duration, callbackOnChange, interpolation);
}

Routine Vector3_Extension::TweenY(Vec3 thisVector, float fromY, float toY, float duration,
                                  OnChange<Vec3> callbackOnChange, Curve interpolation) {
    return TweenYTo(Vector_Extension::SetY(thisVector, fromY), toY, duration, callbackOnChange, interpolation);
}

Routine Vector3_Extension::TweenZTo(Vec3 thisVector, float toZ, float duration, OnChange<Vec3> callbackOnChange,
                                    Curve interpolation) {
    return RunTween(thisVector, Vector_Extension::SetZ(thisVector, toZ), duration, callbackOnChange, interpolation);
}

// The z of `thisVector` is replaced before the tween starts, while its x and y are reported
// unchanged.
Routine Vector3_Extension::TweenZ(Vec3 thisVector, float fromZ, float toZ, float duration,
                                  OnChange<Vec3> callbackOnChange, Curve interpolation) {
    return TweenZTo(Vector_Extension::SetZ(thisVector, fromZ), toZ, duration, callbackOnChange, interpolation);
}

// Reports only x and y, so the z of `thisVector` never reaches the callback.
Routine Vector3_Extension::TweenXYTo(Vec3 thisVector, Vec2 toVector, float duration, OnChange<Vec2> callbackOnChange,
                                     Curve interpolation) {
    return RunTween(Vec2(thisVector), toVector, duration, callbackOnChange, interpolation);
}

// The first argument is not used at all, not even for z.
Routine Vector3_Extension::TweenXY(Vec3, Vec2 fromVector, Vec2 toVector, float duration,
                                   OnChange<Vec2> callbackOnChange, Curve interpolation) {
    return RunTween(fromVector, toVector, duration, callbackOnChange, interpolation);
}

Routine Vector3_Extension::TweenTo(Vec3 thisVector, Vec3 toVector, float duration, OnChange<Vec3> callbackOnChange,
                                   Curve interpolation) {
    return RunTween(thisVector, toVector, duration, callbackOnChange, interpolation);
}

// The start is not reported as such: the first call comes after one step of progress has been
// added.
Routine Vector3_Extension::Tween(Vec3, Vec3 fromVector, Vec3 toVector, float duration, OnChange<Vec3> callbackOnChange,
                                 Curve interpolation) {
    return RunTween(fromVector, toVector, duration, callbackOnChange, interpolation);
}

Routine Vector3_Extension::TweenFrom(Vec3 thisVector, Vec3 toVector, float duration, OnChange<Vec3> callbackOnChange,
                                     Curve interpolation) {
    return RunTween(toVector, thisVector, duration, callbackOnChange, interpolation);
}

// Progress grows by the fixed step length and the routine waits for fixed steps, which suits
// callbacks that move a physics body.
Routine Vector3_Extension::TweenFixedXTo(Vec3 thisVector, float toX, float duration, OnChange<Vec3> callbackOnChange,
                                         Curve interpolation) {
    return RunTween(thisVector, Vector_Extension::SetX(thisVector, toX), duration, callbackOnChange, interpolation,
                    TweenClock::fixedStep);
}

Routine Vector3_Extension::TweenFixedYTo(Vec3 thisVector, float toY, float duration, OnChange<Vec3> callbackOnChange,
                                         Curve interpolation) {
    return RunTween(thisVector, Vector_Extension::SetY(thisVector, toY), duration, callbackOnChange, interpolation,
                    TweenClock::fixedStep);
}

Routine Vector3_Extension::TweenFixedZTo(Vec3 thisVector, float toZ, float duration, OnChange<Vec3> callbackOnChange,
                                         Curve interpolation) {
    return RunTween(thisVector, Vector_Extension::SetZ(thisVector, toZ), duration, callbackOnChange, interpolation,
                    TweenClock::fixedStep);
}

// General form of the fixed-step tweens; z moves along with x and y when the ends differ in it.
Routine Vector3_Extension::TweenFixedTo(Vec3 thisVector, Vec3 toVector, float duration, OnChange<Vec3> callbackOnChange,
                                        Curve interpolation) {
    return RunTween(thisVector, toVector, duration, callbackOnChange, interpolation, TweenClock::fixedStep);
}

// Sets z to 0 at both ends, so (1, 2, 7) is treated as (1, 2, 0) and the callback always gets z =
// 0. The receiver must take z from elsewhere, as Body2D_Extension::ChangePosition does.
Routine Vector3_Extension::TweenFixedXYTo(Vec3 thisVector, Vec2 toVector, float duration,
                                          OnChange<Vec3> callbackOnChange, Curve interpolation) {
    return RunTween(Vector_Extension::SetZ(thisVector, 0), Vec3(toVector, 0), duration, callbackOnChange, interpolation,
                    TweenClock::fixedStep);
}

// Computes a single value without starting a routine. Progress is clamped to 0..1 before the curve
// is applied, and an overshooting curve can still lead beyond `start` or `end`.
void Vector3_Extension::Interpolate(Vec3& value, Vec3 start, Vec3 end, float t, Curve interpolation) {
    value = Blend(start, end, t, interpolation);
}

// Drops the z of `start`, since the result has only x and y.
void Vector3_Extension::InterpolateXY(Vec2& value, Vec3 start, Vec2 end, float t, Curve interpolation) {
    value = Blend(Vec2(start), end, t, interpolation);
}

// The scalar form, for a component the caller picks.
void Vector3_Extension::InterpolateValue(float& value, float start, float end, float t, Curve interpolation) {
    value = Blend(start, end, t, interpolation);
}

Routine Vector2_Extension::TweenXTo(Vec2 thisVector, float toX, float duration, OnChange<Vec2> callbackOnChange,
                                    Curve interpolation) {
    return RunTween(thisVector, Vec2(toX, thisVector.y), duration, callbackOnChange, interpolation);
}

// Both ends share the y of `thisVector`, and its x is not used.
Routine Vector2_Extension::TweenX(Vec2 thisVector, float fromX, float toX, float duration,
                                  OnChange<Vec2> callbackOnChange, Curve interpolation) {
    return RunTween(Vec2(fromX, thisVector.y), Vec2(toX, thisVector.y), duration, callbackOnChange, interpolation);
}

Routine Vector2_Extension::TweenYTo(Vec2 thisVector, float toY, float duration, OnChange<Vec2> callbackOnChange,
                                    Curve interpolation) {
    return RunTween(thisVector, Vec2(thisVector.x, toY), duration, callbackOnChange, interpolation);
}

// The x of `thisVector` is at both ends; its y is replaced by `fromY`.
Routine Vector2_Extension::TweenY(Vec2 thisVector, float fromY, float toY, float duration,
                                  OnChange<Vec2> callbackOnChange, Curve interpolation) {
    return RunTween(Vec2(thisVector.x, fromY), Vec2(thisVector.x, toY), duration, callbackOnChange, interpolation);
}

Routine Vector2_Extension::TweenTo(Vec2 thisVector, Vec2 toVector, float duration, OnChange<Vec2> callbackOnChange,
                                   Curve interpolation) {
    return RunTween(thisVector, toVector, duration, callbackOnChange, interpolation);
}

Routine Vector2_Extension::Tween(Vec2, Vec2 fromVector, Vec2 toVector, float duration, OnChange<Vec2> callbackOnChange,
                                 Curve interpolation) {
    return RunTween(fromVector, toVector, duration, callbackOnChange, interpolation);
}

// Advances by the unscaled frame time, so changes to the game's time scale don't alter its length.
// The x of `thisVector` is reported unchanged.
Routine Vector2_Extension::TweenYUnscaleTimeTo(Vec2 thisVector, float toY, float duration,
                                               OnChange<Vec2> callbackOnChange, Curve interpolation) {
    return RunTween(thisVector, Vec2(thisVector.x, toY), duration, callbackOnChange, interpolation,
                    TweenClock::unscaledTime);
}

// At an eased value of exactly 1 the result is `end` itself, free of rounding from the blend.
void Vector2_Extension::Interpolate(Vec2& value, Vec2 start, Vec2 end, float t, Curve interpolation) {
    value = Blend(start, end, t, interpolation);
}

void Vector2_Extension::InterpolateComponent(float& value, float start, float end, float t, Curve interpolation) {
    value = Blend(start, end, t, interpolation);
}

}  // namespace TweeningExtension2
