/*
 * Writes tweened values into engine objects. Setters that change only part of a position, scale or
 * rotation first read the current value and replace just the named components. The read happens at
 * every call, so changes made elsewhere to the other components during a tween are kept. The image
 * and canvas group setters assign a field directly.
 */
#include "core/tweening/TweenSetters.h"

#include "core/helpers/Vector_Extension.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/physics/Body.h"
#include "engine/scene/SceneObject.h"

namespace TweeningExtension2 {

void Transfrom_Extension::ChangePosition(SceneObject& thisTransform, Vec3 position) {
    thisTransform.SetPosition(position);
}

// Takes z from the object at the time of the call: (1, 2) on an object at z 5 moves it to (1, 2,
// 5).
void Transfrom_Extension::ChangePosition(SceneObject& thisTransform, Vec2 position) {
    thisTransform.SetPosition({position, thisTransform.Position().z});
}

// Only position.x is used, so it fits a tween that reports whole vectors; the y and z it reports
// are dropped.
void Transfrom_Extension::ChangePositionX(SceneObject& thisTransform, Vec3 position) {
    thisTransform.SetPosition(Vector_Extension::SetX(thisTransform.Position(), position.x));
}

void Transfrom_Extension::ChangePositionY(SceneObject& thisTransform, Vec3 position) {
    thisTransform.SetPosition(Vector_Extension::SetY(thisTransform.Position(), position.y));
}

void Transfrom_Extension::ChangePositionZ(SceneObject& thisTransform, Vec3 position) {
    thisTransform.SetPosition(Vector_Extension::SetZ(thisTransform.Position(), position.z));
}

void Transfrom_Extension::ChangeLocalScale(SceneObject& thisTransform, Vec2 localScale) {
    thisTransform.SetLocalScale({localScale, thisTransform.LocalScale().z});
}

void Transfrom_Extension::ChangeLocalScale(SceneObject& thisTransform, Vec3 localScale) {
    thisTransform.SetLocalScale(localScale);
}

// The x and y of `localRotation` are ignored in favour of the object's current angles.
void Transfrom_Extension::ChangeLocalRotationZ(SceneObject& thisTransform, Vec3 localRotation) {
    thisTransform.SetLocalEuler(Vector_Extension::SetZ(thisTransform.LocalEuler(), localRotation.z));
}

// Ignores position.z and passes the body's own z, so tweens that report z as 0 can drive it.
void Body2D_Extension::ChangePosition(Body& body2D, Vec3 position) {
    body2D.MoveTo({position.x, position.y, body2D.Position().z});
}

// Red, green and blue stay as they are.
void Image_Extension::ChangeAlpha(Image& thisImage, float alpha) { thisImage.color.a = alpha; }

void RawImage_Extension::ChangeUVRectX(Image& thisRawImage, float value) { thisRawImage.uvRect.x = value; }

void RawImage_Extension::ChangeUVRectY(Image& thisRawImage, float value) { thisRawImage.uvRect.y = value; }

void CanvasGroup_Extension::ChangeAlpha(CanvasGroup& thisCanvasGroup, float alpha) { thisCanvasGroup.alpha = alpha; }

}  // namespace TweeningExtension2
