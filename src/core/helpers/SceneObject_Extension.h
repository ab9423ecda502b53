// Gives an actor its picture in the menus: a copy of its sprites as canvas images, 100 canvas units to a world unit.
#pragma once

#include "engine/core/Color.h"

class SceneObject;
class Template;

inline namespace SceneObjectExtension {

struct SceneObject_Extension {
    // The target takes the source's local position and scale, so fit the picture by scaling the target's parent.
    // Rotations and hidden parts are not copied, and the picture takes no touches. A tint other than white replaces the
    // colour of the source's own sprite, or of the parts of its `art`. With no sprite to copy, the target is destroyed.
    static void CopyAsImage(SceneObject& target, const SceneObject* source, Color tint = kWhite);
    static void CopyAsImage(SceneObject& target, const Template& source, Color tint = kWhite);
};

}  // namespace SceneObjectExtension
