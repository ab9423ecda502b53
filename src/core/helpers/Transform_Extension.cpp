/*
 * Applies a layer, a sorting change or a clearing to an object's hierarchy.
 */
#include "core/helpers/Transform_Extension.h"

#include "engine/scene/SceneObject.h"

namespace {

template <class Sorted>
void Resort(SceneObject& root, SortingLayer layer, int order) {
    for (Sorted* sorted : root.GetAllInChildren<Sorted>()) {
        sorted->sortingLayer = layer;
        // Adding keeps the parts' order among themselves, but a second call raises them again,
        // whereas the layer is simply overwritten.
        sorted->sortingOrder += order;
    }
}

}  // namespace

void Transform_Extension::SetLayer(SceneObject& transform, int layer) {
    transform.layer = layer;
    for (int i = 0; i < transform.ChildCount(); ++i) SetLayer(transform.Child(i), layer);
}

void Transform_Extension::SetSortingLayer(SceneObject& transform, SortingLayer layer, int order) {
    Resort<Renderable>(transform, layer, order);
    Resort<SortingGroup>(transform, layer, order);
}

void Transform_Extension::ClearChildren(SceneObject& transform, bool isDestroyImmediate) {
    for (const Handle<SceneObject>& child : transform.Children()) {
        // The handle is tested just before use, since destroying an earlier child may have emptied
        // it.
        if (child) isDestroyImmediate ? child->DestroyNow() : child->Destroy();
    }
}
