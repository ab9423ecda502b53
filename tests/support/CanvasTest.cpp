/*
 * Builds a canvas from YAML and feeds it pointer events, running a frame after each so that the
 * interface reacts before the next. Show must come before At, which searches the canvas it made.
 */
#include "support/CanvasTest.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

CanvasTest::CanvasTest() { Screen::SetSize(1080, 1920); }

void CanvasTest::Show(const std::string& children) {
    // The text is placed under the `children` key, so it must be indented.
    canvas = &Make("Canvas: {}\nchildren:\n" + children);
    RunFrames();
}

SceneObject& CanvasTest::At(std::string_view name) const {
    SceneObject* object = canvas->FindDescendant(name);
    if (!object) throw std::invalid_argument("no object named " + std::string(name));
    return *object;
}

void CanvasTest::Press(Vec2 point) {
    Input::FeedPointerButton(true, point);
    RunFrames();
}

void CanvasTest::MoveTo(Vec2 point) {
    Input::FeedPointerMove(point);
    RunFrames();
}

void CanvasTest::Release(Vec2 point) {
    Input::FeedPointerButton(false, point);
    RunFrames();
}

void CanvasTest::Tap(Vec2 point) {
    Press(point);
    Release(point);
}
