// Tween routines for one coordinate of a rectangle's corner, such as a scrolling picture's texture offset.
#pragma once

#include "core/tweening/TweenRoutine.h"
#include "engine/core/Math.h"

namespace TweeningExtension2 {

// The rectangle is passed by value, so later changes to the caller's rectangle don't affect a
// running tween.
struct Rect_Extension {
    // The x routines have no default curve, so the caller must name one; the y routines fall back
    // to `smooth`.
    static Routine TweenXTo(Rect thisRect, float toX, float duration, OnChange<float> callbackOnChange,
                            Curve interpolation);
    static Routine TweenX(Rect thisRect, float fromX, float toX, float duration, OnChange<float> callbackOnChange,
                          Curve interpolation);
    static Routine TweenYTo(Rect thisRect, float toY, float duration, OnChange<float> callbackOnChange,
                            Curve interpolation = Interpolation::smooth);
    static Routine TweenY(Rect thisRect, float fromY, float toY, float duration, OnChange<float> callbackOnChange,
                          Curve interpolation = Interpolation::smooth);
    // Computes one step without a routine. Progress outside 0..1 is clamped to the nearer end.
    static void InterpolateComponent(float& value, float start, float end, float t, Curve interpolation);
};

}  // namespace TweeningExtension2
