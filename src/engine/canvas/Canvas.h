// The root of an interface, drawn over the cameras. It scales so that the reference rectangle fits the window: a taller
// window makes the canvas taller, and a wider one gets bars at the sides. A canvas inside another only lifts its
// objects by its sort order and frees them from clipping.
#pragma once

#include <vector>

#include "engine/canvas/Widget.h"

// One widget or renderable of a canvas, with the state it is shown in. Good for the current frame only.
struct CanvasItem {
    Widget* widget;
    class Renderable* renderable;
    WidgetState state;
};

class Canvas : public Widget {
    COMPONENT(Canvas, Widget)

public:
    // Layout runs by itself before each frame is drawn; these apply it at once.
    static void UpdateAll();
    static void LayOut(SceneObject& subtree);

    static void DrawAll(DrawList& list);
    // Everything on the active canvases, back to front.
    static std::vector<CanvasItem> Items(bool drawing);

    // Screen pixels to a canvas unit.
    float ScaleFactor() const;
    bool IsRoot() const;

    void OnWake() override { FitScreen(); }
    void OnEnable() override;
    void Style(WidgetState& state) const override;

    int sortOrder = 0;  // higher is in front; equal ones keep the order of the tree
    Vec2 referenceResolution{1080, 1920};
    // Without it the canvas covers the whole window, scaled by `matchWidthOrHeight`: 0 with its width, 1 its height.
    bool confined = true;
    float matchWidthOrHeight = 1;

private:
    void FitScreen();
};
