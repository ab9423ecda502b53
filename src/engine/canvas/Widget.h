// Base of everything that takes part in a canvas: what draws, takes touches, lays out or restyles what is below it.
// The canvas reads widgets' fields anew each frame, so a change needs no announcing.
#pragma once

#include "engine/canvas/UiRect.h"
#include "engine/core/Color.h"
#include "engine/scene/ComponentType.h"

class DrawList;
class Sprite;

// What an object inherits from its ancestors.
struct WidgetState {
    Mat4 toScreen{1};
    Rect clip;  // screen pixels
    float alpha = 1;
    Color tint;
    const Sprite* face = nullptr;  // replaces the sprite of this object's image; not inherited
    float pixelsPerUnit = 1;       // the canvas's scale
    int order = 0;
    bool takesTouches = true;
    bool drawing = false;  // as opposed to looking for what lies at a point
};

class Widget : public Component {
    COMPONENT(Widget, Component)

public:
    UiRect& GetRect() const { return UiRect::Of(Object()); }

    // Changes the state of this object and of all below it.
    virtual void Style(WidgetState&) const {}
    virtual void Draw(DrawList&, const WidgetState&) const {}
    virtual bool TakesTouches() const { return false; }

    // Layout goes down the tree twice a frame: for all widths, then for all heights. It must not change the tree.
    virtual float ContentSize(Axis) const { return 0; }
    virtual void Arrange(Axis) {}
};

// Visits an object's enabled widgets.
template <class Visitor>
void ForEachWidget(const SceneObject& object, Visitor&& visit) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (component.IsEnabled() && component.Type().IsA(Widget::StaticType())) visit(static_cast<Widget&>(component));
    }
}
