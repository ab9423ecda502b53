/*
 * Tweens the x or y of a rectangle as a plain float through RunTween. The `To` forms read the
 * start from the rectangle when called, and the others take it as an argument. The rectangle
 * itself is never changed, so the callback has to store the reported coordinate.
 */
#include "core/tweening/RectTweens.h"

namespace TweeningExtension2 {

Routine Rect_Extension::TweenXTo(Rect thisRect, float toX, float duration, OnChange<float> callbackOnChange,
                                 Curve interpolation) {
    return RunTween(thisRect.x, toX, duration, callbackOnChange, interpolation);
}

// The rectangle is unnamed because nothing of it is used; both ends come from the arguments.
Routine Rect_Extension::TweenX(Rect, float fromX, float toX, float duration, OnChange<float> callbackOnChange,
                               Curve interpolation) {
    return RunTween(fromX, toX, duration, callbackOnChange, interpolation);
}

Routine Rect_Extension::TweenYTo(Rect thisRect, float toY, float duration, OnChange<float> callbackOnChange,
                                 Curve interpolation) {
    return RunTween(thisRect.y, toY, duration, callbackOnChange, interpolation);
}

Routine Rect_Extension::TweenY(Rect, float fromY, float toY, float duration, OnChange<float> callbackOnChange,
                               Curve interpolation) {
    return RunTween(fromY, toY, duration, callbackOnChange, interpolation);
}

void Rect_Extension::InterpolateComponent(float& value, float start, float end, float t, Curve interpolation) {
    value = Blend(start, end, t, interpolation);
}

}  // namespace TweeningExtension2
