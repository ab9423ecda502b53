// An object's rectangle on the canvas, in canvas units with y up. The anchors mark a part of the parent's rectangle;
// the rectangle is `sizeDelta` larger than that part, and its pivot, which is the object's origin, is offset from the
// same place in that part by the anchored position. Data writes it with the object key `rect`.
//
// A canvas object's world position is its place on the screen in pixels.
#pragma once

#include "engine/scene/SceneObject.h"

// Indexes a Vec2.
enum Axis { kAxisX, kAxisY };

class UiRect final : public Component, public Placement {
    COMPONENT(UiRect, Component)

public:
    static UiRect* Find(const SceneObject& object);
    // An object that has none is given one that fills its parent.
    static UiRect& Of(SceneObject& object);

    Vec2 AnchoredPosition() const { return Object().PlacedPosition(); }
    void SetAnchoredPosition(Vec2 position);

    Vec2 GetSize() const { return ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta; }
    float GetWidth() const { return GetSize().x; }
    float GetHeight() const { return GetSize().y; }
    // These resize about the pivot.
    void SetSize(Vec2 size) { sizeDelta += size - GetSize(); }
    void SetSize(Axis axis, float size);
    void SetWidth(float width) { SetSize(kAxisX, width); }
    void SetHeight(float height) { SetSize(kAxisY, height); }

    // The lower left and upper right corners, each from its anchor.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    void FillParent();

    // In the object's own space.
    Rect LocalRect() const;
    // The upright box around it, in screen pixels.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 point) const { return LocalRect().Contains(ScreenToLocal(point)); }
    Vec2 ScreenToLocal(Vec2 point) const;

    // What the object's text or layout group needs along that axis.
    float ContentSize(Axis axis) const;
    // What a layout group gives it: its layout element's wish, its content's size if it fits that, or its own size.
    float PreferredSize(Axis axis) const;
    bool Fits(Axis axis) const { return axis == kAxisX ? fitWidth : fitHeight; }

    void OnAttached() override { Object().SetPlacement(this); }
    Vec3 PlacementOffset() const override;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    bool fitWidth = false;  // follows the content's size
    bool fitHeight = false;

private:
    Rect ParentRect() const;
};

// Only x and y of a transform matter on the canvas.
Rect TransformedBounds(const Mat4& toScreen, const Rect& rect);
Vec2 UntransformedPoint(const Mat4& toScreen, Vec2 point);
