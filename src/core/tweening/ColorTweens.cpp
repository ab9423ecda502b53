/*
 * Changes whole colours, colours at a fixed alpha, or alpha alone, in two forms. The Tween
 * functions return a RunTween routine that reports through callbackOnChange; the Interpolate ones
 * write a single step, worked out by Blend, for a caller that supplies t itself.
 */
#include "core/tweening/ColorTweens.h"

namespace TweeningExtension2 {

Routine Color_Extension::TweenTo(Color thisColor, Color toColor, float duration, OnChange<Color> callbackOnChange,
                                 Curve interpolation) {
    return RunTween(thisColor, toColor, duration, callbackOnChange, interpolation);
}

Routine Color_Extension::TweenColorTo(Color thisColor, Color toColor, float duration, OnChange<Color> callbackOnChange,
                                      Curve interpolation) {
    // Both ends get the starting alpha, so it holds throughout: from alpha 0.5 to an opaque
    // colour, the callback still sees 0.5.
    return RunTween(thisColor, toColor.WithAlpha(thisColor.a), duration, callbackOnChange, interpolation);
}

Routine Color_Extension::TweenAlphaTo(Color thisColor, float toAlpha, float duration, OnChange<float> callbackOnChange,
                                      Curve interpolation) {
    // The callback gets the alpha alone; putting it into a colour is left to the caller.
    return RunTween(thisColor.a, toAlpha, duration, callbackOnChange, interpolation);
}

// The colour is not read, as both ends are given.
Routine Color_Extension::TweenAlpha(Color, float fromAlpha, float toAlpha, float duration,
                                    OnChange<float> callbackOnChange, Curve interpolation) {
    return RunTween(fromAlpha, toAlpha, duration, callbackOnChange, interpolation);
}

void Color_Extension::Interpolate(Color& value, Color start, Color end, float t, Curve interpolation) {
    value = Blend(start, end, t, interpolation);
}

void Color_Extension::InterpolateColor(Color& value, Color start, Color end, float t, Curve interpolation) {
    // The alpha comes from start; that of end is ignored, and the one value had before is
    // overwritten.
    value = Blend(start, end.WithAlpha(start.a), t, interpolation);
}

void Color_Extension::InterpolateAlpha(float& value, float start, float end, float t, Curve interpolation) {
    value = Blend(start, end, t, interpolation);
}

}  // namespace TweeningExtension2
