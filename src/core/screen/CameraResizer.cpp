/*
 * Compares the screen's shape with screenSize and narrows the viewport in one direction. A
 * relatively taller screen gets a lower viewport and no bars; otherwise the viewport is narrowed
 * and two boxes are laid beside it on a canvas of their own.
 */
#include "core/screen/CameraResizer.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(CameraResizer, FIELDS(screenSize));

SceneObject& CameraResizer::CanvasCameraResizer() {
    if (!canvasCameraResizer) {
        canvasCameraResizer = &SceneObject::Create("CanvasCameraResizer");
        canvasCameraResizer->Add<Canvas>().confined = false;
    }
    return *canvasCameraResizer;
}

void CameraResizer::OnStart() {
    const float relativeAspect = Screen::Aspect() / (screenSize.x / screenSize.y);
    Rect& viewport = Require<Camera>().viewport;
    if (relativeAspect < 1) {
        // An aspect of 0.45 against 0.5625 is 0.8, so the view takes 0.8 of the height and starts
        // at 0.1.
        viewport = {0, (1 - relativeAspect) / 2, 1, relativeAspect};
        return;
    }
    // An aspect of 0.75 gives 1.333, so the view takes 0.75 of the width and starts at 0.125.
    const float width = 1 / relativeAspect;
    viewport = {(1 - width) / 2, 0, width, 1};
    ResizeCanvas();
    CreateRightBox();
    CreateLeftBox();
}

void CameraResizer::ResizeCanvas() const {
    CanvasCameraResizer().MakeLastSibling();
    Canvas& canvas = CanvasCameraResizer().Require<Canvas>();
    canvas.referenceResolution = screenSize;
    // Matching the height makes the canvas as high as screenSize.y, so the viewport is
    // screenSize.x units wide on it.
    canvas.matchWidthOrHeight = 1;
}

void CameraResizer::CreateBox(const char* name, float side) const {
    SceneObject& box = SceneObject::Create(name, &CanvasCameraResizer());
    UiRect& rect = box.Add<UiRect>();
    // The pivot is on the box's inner edge, which therefore lies half of screenSize.x from the
    // centre, where the view ends.
    rect.pivot = {side > 0 ? 0 : 1, 0.5f};
    rect.SetSize(screenSize);
    rect.SetAnchoredPosition({side * screenSize.x / 2, 0});
    box.Add<Image>().color = kBlack;
}
