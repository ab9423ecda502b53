// Tween routines for numbers. `TweenTo` starts from the first argument; `Tween` ignores it and starts from the second.
#pragma once

#include "core/tweening/TweenRoutine.h"

namespace TweeningExtension2 {

struct Float_Extension {
    static Routine TweenTo(float thisFloat, float toFloat, float duration, OnChange<float> callbackOnChange,
                           Curve interpolation = Interpolation::smooth);
    static Routine Tween(float thisFloat, float fromFloat, float toFloat, float duration,
                         OnChange<float> callbackOnChange, Curve interpolation = Interpolation::smooth);
    static void Interpolate(float& value, float start, float end, float t, Curve interpolation);
};

struct Int_Extension {
    // These report only when the whole number changes.
    static Routine TweenTo(int thisInt, int toInt, float duration, OnChange<float> callbackOnChange,
                           Curve interpolation = Interpolation::smooth);
    static Routine Tween(int thisInt, int fromInt, int toInt, float duration, OnChange<float> callbackOnChange,
                         Curve interpolation = Interpolation::smooth);
    static void Interpolate(int& value, int start, int end, float t, Curve interpolation);
};

}  // namespace TweeningExtension2
