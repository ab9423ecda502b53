/*
 * Supplies the steps that layouts share: gathering the children that count, finding where a block
 * of them starts, and setting a child's anchors, size and position on one axis. Offsets run from
 * the left or top while y runs upwards, and the flip is made here so that subclasses need not
 * care.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/canvas/layout/LayoutElement.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(LayoutGroup, FIELDS(padding, align));

std::vector<UiRect*> LayoutGroup::LaidOutChildren() const {
    std::vector<UiRect*> children;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& child = Object().Child(i);
        if (!child.IsActiveSelf()) continue;
        const LayoutElement* element = child.Get<LayoutElement>();
        if (element ? !element->ignoreLayout : UiRect::Find(child) != nullptr) children.push_back(&UiRect::Of(child));
    }
    return children;
}

void LayoutGroup::Place(UiRect& child, Axis axis, float offset, float size) {
    Vec2 position = child.AnchoredPosition();
    // The position is that of the pivot, measured from the left or top anchor set below. On y,
    // offset 10, size 40 and pivot 0.5 give -10 - 20 = -30.
    position[axis] = axis == kAxisX ? offset + size * child.pivot.x : -offset - size * (1 - child.pivot.y);
    child.anchorMin[axis] = child.anchorMax[axis] = axis == kAxisX ? 0 : 1;
    child.sizeDelta[axis] = size;
    child.SetAnchoredPosition(position);
}

float LayoutGroup::AlignedOffset(Axis axis, float size) const {
    const Vec2 point = AlignmentPoint(align);
    // Something larger than the room makes the difference negative, so when centred it sticks out
    // equally at both ends.
    return padding.Leading()[axis] + (InnerSize(axis) - size) * (axis == kAxisX ? point.x : 1 - point.y);
}
