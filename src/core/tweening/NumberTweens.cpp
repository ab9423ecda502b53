/*
 * Tweens floats and whole numbers. The float routines pass straight to RunTween and report at
 * every step. The int routines drive RunProgress themselves, because they must remember the last
 * number reported to stay silent while it is unchanged.
 */
#include "core/tweening/NumberTweens.h"

#include <utility>

namespace TweeningExtension2 {

Routine Float_Extension::TweenTo(float thisFloat, float toFloat, float duration, OnChange<float> callbackOnChange,
                                 Curve interpolation) {
    return RunTween(thisFloat, toFloat, duration, callbackOnChange, interpolation);
}

Routine Float_Extension::Tween(float, float fromFloat, float toFloat, float duration, OnChange<float> callbackOnChange,
                               Curve interpolation) {
    return RunTween(fromFloat, toFloat, duration, callbackOnChange, interpolation);
}

void Float_Extension::Interpolate(float& value, float start, float end, float t, Curve interpolation) {
    value = Blend(start, end, t, interpolation);
}

// `thisInt` counts as already reported, so the start value gets no call of its own, and equal ends
// give no call with the shared curves that stay within 0..1.
Routine Int_Extension::TweenTo(int thisInt, int toInt, float duration, OnChange<float> callbackOnChange,
                               Curve interpolation) {
    return RunProgress(duration, TweenClock::gameTime,
                       [=, curve = &interpolation, reported = thisInt](float t) mutable {
                           int value = 0;
                           Interpolate(value, thisInt, toInt, t, *curve);
                           if (std::exchange(reported, value) != value) callbackOnChange(static_cast<float>(value));
                       });
}

Routine Int_Extension::Tween(int, int fromInt, int toInt, float duration, OnChange<float> callbackOnChange,
                             Curve interpolation) {
    return TweenTo(fromInt, toInt, duration, callbackOnChange, interpolation);
}

// Blends in double, so that end - start can't overflow an int, then cuts towards zero: from 0 to
// 10 at an eased 0.37 gives 3.
void Int_Extension::Interpolate(int& value, int start, int end, float t, Curve interpolation) {
    value = static_cast<int>(Blend<double>(start, end, t, interpolation));
}

}  // namespace TweeningExtension2
