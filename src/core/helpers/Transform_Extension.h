// Operations on an object together with everything below it.
#pragma once

#include "engine/render/Renderable.h"

inline namespace TransformExtension {

struct Transform_Extension {
    static void SetLayer(SceneObject& transform, int layer);
    // Moves all that is drawn to the sorting layer, and raises its sorting order by `order`.
    static void SetSortingLayer(SceneObject& transform, SortingLayer layer, int order);
    // Without the flag the children stay until the end of the frame.
    static void ClearChildren(SceneObject& transform, bool isDestroyImmediate = false);
};

}  // namespace TransformExtension
