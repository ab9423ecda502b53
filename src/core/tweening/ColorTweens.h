// Tween routines for a colour, its red, green and blue, or its alpha alone.
#pragma once

#include "core/tweening/TweenRoutine.h"
#include "engine/core/Color.h"

namespace TweeningExtension2 {

// The callback type separates two groups: the whole-colour routines hand over a Color, the alpha
// routines a bare float. A callback written for one group can't simply be passed to the other.
struct Color_Extension {
    static Routine TweenTo(Color thisColor, Color toColor, float duration, OnChange<Color> callbackOnChange,
                           Curve interpolation = Interpolation::smooth);
    // Keeps the alpha of `thisColor`.
    static Routine TweenColorTo(Color thisColor, Color toColor, float duration, OnChange<Color> callbackOnChange,
                                Curve interpolation = Interpolation::smooth);
    // The callback gets only the alpha, so it has to combine that number with a colour itself if
    // it needs one.
    static Routine TweenAlphaTo(Color thisColor, float toAlpha, float duration, OnChange<float> callbackOnChange,
                                Curve interpolation = Interpolation::smooth);
    static Routine TweenAlpha(Color thisColor, float fromAlpha, float toAlpha, float duration,
                              OnChange<float> callbackOnChange, Curve interpolation = Interpolation::smooth);

    // These three write their result through the first argument and take an explicit curve, with
    // no default.
    static void Interpolate(Color& value, Color start, Color end, float t, Curve interpolation);
    static void InterpolateColor(Color& value, Color start, Color end, float t, Curve interpolation);
    static void InterpolateAlpha(float& value, float start, float end, float t, Curve interpolation);
};

}  // namespace TweeningExtension2
