// The first generation of the tween routines, written as its differences from TweeningExtension2, which new code uses.
#pragma once

#include "core/tweening/ColorTweens.h"
#include "core/tweening/NumberTweens.h"
#include "core/tweening/TweenSetters.h"
#include "core/tweening/VectorTweens.h"

namespace TweeningExtension {

using TweeningExtension2::Body2D_Extension;
using TweeningExtension2::Bounce;
using TweeningExtension2::BounceIn;
using TweeningExtension2::BounceOut;
using TweeningExtension2::Curve;
using TweeningExtension2::Elastic_Interpolation;
using TweeningExtension2::ElasticIn_Interpolation;
using TweeningExtension2::ElasticOut_Interpolation;
using TweeningExtension2::Float_Extension;
using TweeningExtension2::Int_Extension;
using TweeningExtension2::Interpolation;
using TweeningExtension2::OnChange;
using TweeningExtension2::Swing_Interpolation;
using TweeningExtension2::SwingIn_Interpolation;
using TweeningExtension2::SwingOut_Interpolation;
using TweeningExtension2::Vector2_Extension;

// The two alpha routines hide the inherited ones of the same name, which report a float. The other
// inherited colour routines stay available unchanged.
struct Color_Extension : TweeningExtension2::Color_Extension {
    // These report the whole colour.
    static Routine TweenAlphaTo(Color thisColor, float toAlpha, float duration, OnChange<Color> callbackOnChange,
                                Curve interpolation = Interpolation::smooth);
    // The alpha of `thisColor` is ignored; the tween runs between the two given alphas.
    static Routine TweenAlpha(Color thisColor, float fromAlpha, float toAlpha, float duration,
                              OnChange<Color> callbackOnChange, Curve interpolation = Interpolation::smooth);
};

// Declaring these names hides the inherited versions, so calls through this type get callbacks
// with a Vec3. The private using-declarations below close some inherited operations to callers,
// while the methods here still use TweenFixedTo and InterpolateValue.
struct Vector3_Extension : TweeningExtension2::Vector3_Extension {
    // These report the z of `thisVector` too.
    static Routine TweenXYTo(Vec3 thisVector, Vec2 toVector, float duration, OnChange<Vec3> callbackOnChange,
                             Curve interpolation = Interpolation::smooth);
    // Starts at `fromVector` with the z of `thisVector`, whose x and y are not used.
    static Routine TweenXY(Vec3 thisVector, Vec2 fromVector, Vec2 toVector, float duration,
                           OnChange<Vec3> callbackOnChange, Curve interpolation = Interpolation::smooth);
    // Advances on fixed steps rather than frames.
    static Routine TweenFixedXYTo(Vec3 thisVector, Vec2 toVector, float duration, OnChange<Vec3> callbackOnChange,
                                  Curve interpolation = Interpolation::smooth);
    // The same calculation as the inherited InterpolateValue, under the name callers of this type
    // use.
    static void InterpolateComponent(float& value, float start, float end, float t, Curve interpolation);

private:
    using TweeningExtension2::Vector3_Extension::InterpolateValue;
    using TweeningExtension2::Vector3_Extension::TweenFixedTo;
    using TweeningExtension2::Vector3_Extension::TweenFixedXTo;
    using TweeningExtension2::Vector3_Extension::TweenFixedYTo;
    using TweeningExtension2::Vector3_Extension::TweenFixedZTo;
};

// Private inheritance exposes only what is listed here. The scale and rotation setters can't be
// called through this type, nor can the Vec2 overload of ChangePosition.
struct Transfrom_Extension : private TweeningExtension2::Transfrom_Extension {
    using TweeningExtension2::Transfrom_Extension::ChangePositionX;
    using TweeningExtension2::Transfrom_Extension::ChangePositionY;
    using TweeningExtension2::Transfrom_Extension::ChangePositionZ;
    // Sets all three coordinates, including z.
    static void ChangePosition(SceneObject& thisTransform, Vec3 position);
    // Takes a Vec3 so that it matches the callbacks of the routines above, but leaves the object's
    // z alone.
    static void ChangePositionXY(SceneObject& thisTransform, Vec3 position);
};

}  // namespace TweeningExtension
