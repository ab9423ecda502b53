// Shows part of a larger child, moved along one axis by drag and wheel. It coasts after a flick and springs back from
// beyond its ends, in unscaled time. Its own rectangle is the viewport.
#pragma once

#include "engine/canvas/Clip.h"
#include "engine/canvas/PointerDispatch.h"
#include "engine/core/Event.h"

class ScrollBar;

class ScrollView : public Clip, public PressHandler, public DragHandler, public WheelHandler {
    COMPONENT(ScrollView, Clip)

public:
    // 0 shows the content's left end or its bottom, 1 its right end or its top.
    float NormalizedPosition() const;
    // These lay the content out first, so they can follow the adding of rows at once.
    void SetNormalizedPosition(float position);
    void ScrollToStart() { SetNormalizedPosition(horizontal ? 0 : 1); }
    void CenterOn(const UiRect& item);

    void Validate() const override;
    void OnDisable() override;
    void Arrange(Axis axis) override;
    bool TakesTouches() const override { return true; }
    void OnPointerDown(Vec2) override { velocity = 0; }
    bool WantsDrag(Vec2 movement) const override;
    void OnDragBegin(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnDragEnd() override { dragging = false; }
    void OnWheel(float notches) override;

    Handle<UiRect> content;
    Handle<ScrollBar> scrollBar;  // optional
    bool horizontal = false;
    Event<float> scrolled;  // with the normalised position, late in each frame in which it changed

private:
    void OnLateUpdate() override;
    void Coast(float seconds);

    Axis ScrollAxis() const { return horizontal ? kAxisX : kAxisY; }
    // Offsets are how far the content has moved from showing its left end or its top, from 0 to Range.
    float Direction() const { return horizontal ? -1 : 1; }
    float Range() const;
    float Offset() const;
    void SetOffset(float offset);
    void JumpTo(float offset);
    float PointerOffset(Vec2 position) const { return Direction() * GetRect().ScreenToLocal(position)[ScrollAxis()]; }

    bool dragging = false;
    float grip = 0;      // the content's offset less the pointer's, during a drag
    float velocity = 0;  // canvas units a second
    float reportedOffset = 0;
};
