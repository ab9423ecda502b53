// Ready-made callbacks for the tween routines: each sets one property of an engine object from the tweened value.
#pragma once

#include "engine/core/Math.h"

class Body;
class CanvasGroup;
class Image;
class SceneObject;

namespace TweeningExtension2 {

// Positions are in the world. Whatever an operation does not name stays as it is.
struct Transfrom_Extension {
    static void ChangePosition(SceneObject& thisTransform, Vec3 position);
    static void ChangePosition(SceneObject& thisTransform, Vec2 position);
    static void ChangePositionX(SceneObject& thisTransform, Vec3 position);
    static void ChangePositionY(SceneObject& thisTransform, Vec3 position);
    static void ChangePositionZ(SceneObject& thisTransform, Vec3 position);
    static void ChangeLocalScale(SceneObject& thisTransform, Vec2 localScale);
    static void ChangeLocalScale(SceneObject& thisTransform, Vec3 localScale);
    static void ChangeLocalRotationZ(SceneObject& thisTransform, Vec3 localRotation);
};

struct Body2D_Extension {
    // Moves it to that x and y at the next fixed step.
    static void ChangePosition(Body& body2D, Vec3 position);
};

struct Image_Extension {
    static void ChangeAlpha(Image& thisImage, float alpha);
};

// For an image in `tile` mode.
struct RawImage_Extension : Image_Extension {
    static void ChangeUVRectX(Image& thisRawImage, float value);
    static void ChangeUVRectY(Image& thisRawImage, float value);
};

struct CanvasGroup_Extension {
    static void ChangeAlpha(CanvasGroup& thisCanvasGroup, float alpha);
};

}  // namespace TweeningExtension2
