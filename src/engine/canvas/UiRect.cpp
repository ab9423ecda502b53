/*
 * Works out an object's rectangle from its anchors, pivot and size delta, reading the nearest
 * ancestor's rectangle afresh on each call. No result is stored, so a change to a parent shows in
 * the next query. PlacementOffset gives the scene the point from which the anchored position is
 * measured, and the two free functions carry rectangles and points between an object's space and
 * screen pixels.
 */
#include "engine/canvas/UiRect.h"

#include "engine/canvas/Widget.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(UiRect, FIELDS(anchorMin, anchorMax, pivot, sizeDelta, fitWidth, fitHeight));

// Rectangles are the only placements, which spares every layout step a search of the components.
UiRect* UiRect::Find(const SceneObject& object) {
    return static_cast<UiRect*>(const_cast<Placement*>(object.CurrentPlacement()));
}

UiRect& UiRect::Of(SceneObject& object) {
    if (UiRect* existing = Find(object)) return *existing;
    UiRect& added = object.Add<UiRect>();
    added.anchorMin = added.sizeDelta = Vec2(0);
    added.anchorMax = Vec2(1);
    return added;
}

void UiRect::SetAnchoredPosition(Vec2 position) { Object().SetPlacedPosition({position, Object().PlacedPosition().z}); }

void UiRect::SetSize(Axis axis, float size) {
    // Solves GetSize for sizeDelta: under a parent 400 wide with anchors at 0.25 and 0.75, a width
    // of 250 stores 250 - 400 * 0.5 = 50.
    sizeDelta[axis] = size - ParentRect().Size()[axis] * (anchorMax - anchorMin)[axis];
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // The inverse of OffsetMin: with offsets 10 and 110 and a pivot of 0.5 the size delta is 100
    // and the position 60, and 60 - 50 gives 10 again.
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void UiRect::FillParent() {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    SetOffsets(Vec2(0), Vec2(0));
}

Rect UiRect::LocalRect() const {
    const Vec2 size = GetSize();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Rect UiRect::ScreenRect() const { return TransformedBounds(Object().WorldMatrix(), LocalRect()); }

Vec2 UiRect::ScreenToLocal(Vec2 point) const { return UntransformedPoint(Object().WorldMatrix(), point); }

float UiRect::ContentSize(Axis axis) const {
    float size = 0;
    ForEachWidget(Object(), [&](Widget& widget) { size = std::max(size, widget.ContentSize(axis)); });
    return size;
}

float UiRect::PreferredSize(Axis axis) const {
    const LayoutElement* element = Get<LayoutElement>();
    // A negative wish means none, while a wish of 0 counts and hides the content's size.
    if (element && element->Preferred(axis) >= 0) return element->Preferred(axis);
    return Fits(axis) ? ContentSize(axis) : GetSize()[axis];
}

Vec3 UiRect::PlacementOffset() const {
    const Rect parent = ParentRect();
    return {parent.Min() + parent.Size() * glm::mix(anchorMin, anchorMax, pivot), 0};
}

// An object that only groups others hands its own parent's rectangle on.
Rect UiRect::ParentRect() const {
    for (const SceneObject* ancestor = Object().Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (const UiRect* rect = Find(*ancestor)) return rect->LocalRect();
    }
    return {};
}

Rect TransformedBounds(const Mat4& toScreen, const Rect& rect) {
    const Vec2 size = glm::abs(Vec2(toScreen[0]) * rect.width) + glm::abs(Vec2(toScreen[1]) * rect.height);
    return Rect::Around(toScreen * Vec4(rect.Center(), 0, 1), size);
}

Vec2 UntransformedPoint(const Mat4& toScreen, Vec2 point) {
    const glm::mat2 axes(toScreen);
    // A transform flattened to zero scale has no inverse. The infinite result lets callers notice,
    // as ScrollView does with its isfinite tests.
    if (glm::determinant(axes) == 0) return Vec2(INFINITY);
    return glm::inverse(axes) * (point - Vec2(toScreen[3]));
}
