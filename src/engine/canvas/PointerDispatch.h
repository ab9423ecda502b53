// Hands the pointer to the canvas. An event starts at the topmost object that takes touches under the pointer and goes
// up the tree to the first object with a handler for it. Any component can be a handler. Positions are screen pixels.
#pragma once

#include "engine/core/Math.h"

class SceneObject;

// All the handlers on the pressed object are told.
class PressHandler {
public:
    virtual bool WantsPress() const { return true; }
    virtual void OnPointerDown(Vec2 /*position*/) {}
    // Also when a drag takes the press away.
    virtual void OnPointerUp() {}
    // After a release over the pressed object.
    virtual void OnPointerClick() {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    // Asked once the pointer has moved far enough from where it was pressed.
    virtual bool WantsDrag(Vec2 /*movement*/) const { return true; }
    virtual void OnDragBegin(Vec2 /*position*/) {}
    // Each frame of the drag, moving or not.
    virtual void OnDrag(Vec2 position) = 0;
    virtual void OnDragEnd() {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

class PointerDispatch {
public:
    // Called by Input at the start of each frame.
    static void Process();
    // The topmost object that takes touches there, or none.
    static SceneObject* ObjectAt(Vec2 screenPoint);
};
