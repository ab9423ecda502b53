/*
 * Implements the routines that report whole values where TweeningExtension2 reports only the
 * moving part. They complete the missing components from the first argument and pass on to the
 * inherited whole-value tweens. The completed components are the same at both ends, so they stay
 * constant while the rest moves.
 */
#include "core/tweening/TweeningExtension.h"

#include "engine/scene/SceneObject.h"

namespace TweeningExtension {

Routine Color_Extension::TweenAlphaTo(Color thisColor, float toAlpha, float duration, OnChange<Color> callbackOnChange,
                                      Curve interpolation) {
    return TweenAlpha(thisColor, thisColor.a, toAlpha, duration, callbackOnChange, interpolation);
}

// Both ends take red, green and blue from `thisColor`; its own alpha plays no part here.
Routine Color_Extension::TweenAlpha(Color thisColor, float fromAlpha, float toAlpha, float duration,
                                    OnChange<Color> callbackOnChange, Curve interpolation) {
    return TweenTo(thisColor.WithAlpha(fromAlpha), thisColor.WithAlpha(toAlpha), duration, callbackOnChange,
                   interpolation);
}

// From (1, 2, 7) to (5, 6) becomes a tween to (5, 6, 7), so the callback sees z = 7 throughout.
Routine Vector3_Extension::TweenXYTo(Vec3 thisVector, Vec2 toVector, float duration, OnChange<Vec3> callbackOnChange,
                                     Curve interpolation) {
    return TweenTo(thisVector, Vec3(toVector, thisVector.z), duration, callbackOnChange, interpolation);
}

// Only the z of `thisVector` is used; x and y start from `fromVector`.
Routine Vector3_Extension::TweenXY(Vec3 thisVector, Vec2 fromVector, Vec2 toVector, float duration,
                                   OnChange<Vec3> callbackOnChange, Curve interpolation) {
    return TweenXYTo(Vec3(fromVector, thisVector.z), toVector, duration, callbackOnChange, interpolation);
}

// Runs on fixed steps and carries the z of `thisVector`, where the TweeningExtension2 routine of
// the same name reports 0.
Routine Vector3_Extension::TweenFixedXYTo(Vec3 thisVector, Vec2 toVector, float duration,
                                          OnChange<Vec3> callbackOnChange, Curve interpolation) {
    return TweenFixedTo(thisVector, Vec3(toVector, thisVector.z), duration, callbackOnChange, interpolation);
}

void Vector3_Extension::InterpolateComponent(float& value, float start, float end, float t, Curve interpolation) {
    InterpolateValue(value, start, end, t, interpolation);
}

void Transfrom_Extension::ChangePosition(SceneObject& thisTransform, Vec3 position) {
    thisTransform.SetPosition(position);
}

// The conversion to Vec2 selects the overload that keeps the object's current z; position.z is
// dropped.
void Transfrom_Extension::ChangePositionXY(SceneObject& thisTransform, Vec3 position) {
    TweeningExtension2::Transfrom_Extension::ChangePosition(thisTransform, Vec2(position));
}

}  // namespace TweeningExtension
