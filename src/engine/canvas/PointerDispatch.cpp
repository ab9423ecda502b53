/*
 * Turns the pointer's state into handler calls, once a frame. One Press record lasts from touch to
 * release: BeginPress fills it, BeginDragIfDue may add a dragged handler and take the press away
 * from another object, and EndPress clears it.
 */
#include "engine/canvas/PointerDispatch.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace {

constexpr float kDragThreshold = 0.01f;  // of the screen's height

struct Press {
    Vec2 start{0};
    Handle<SceneObject> touched;
    Handle<SceneObject> pressed;
    std::vector<Handle<PressHandler>> handlers;
    Handle<DragHandler> dragged;
};

Press press;

// The willing handlers on the first object from `start` upwards that has any.
template <class Handler>
std::vector<Handle<Handler>> FindHandlers(SceneObject* start, auto isWilling) {
    std::vector<Handle<Handler>> handlers;
    for (SceneObject* object = start; object && handlers.empty(); object = object->Parent()) {
        for (int i = 0; i < object->ComponentCount(); ++i) {
            auto* handler = dynamic_cast<Handler*>(&object->ComponentAt(i));
            if (handler && object->ComponentAt(i).IsRunning() && isWilling(*handler)) handlers.push_back(handler);
        }
    }
    return handlers;
}

template <class Handler>
Component& ComponentOf(const Handle<Handler>& handler) {
    return dynamic_cast<Component&>(*handler);
}

template <class Handler, class... Parameters, class... Args>
void Tell(const Handle<Handler>& handler, void (Handler::*hook)(Parameters...), Args... args) {
    // Checked just before each call, because an earlier handler may have destroyed this one or
    // switched it off. An empty handle is ignored, so press.dragged can be passed without a test.
    if (handler && ComponentOf(handler).IsRunning()) Guarded([&] { (handler.Get()->*hook)(args...); });
}

void BeginPress(Vec2 position) {
    press = {position, PointerDispatch::ObjectAt(position)};
    press.handlers = FindHandlers<PressHandler>(press.touched, [](auto& handler) { return handler.WantsPress(); });
    if (!press.handlers.empty()) press.pressed = &ComponentOf(press.handlers.front()).Object();
    for (const auto& handler : press.handlers) Tell(handler, &PressHandler::OnPointerDown, position);
}

void LetGo(bool click) {
    // Emptied before anyone is told, so that EndPress finds no handlers after a drag took the
    // press, and they get neither a second release nor a click.
    const auto handlers = std::exchange(press.handlers, {});
    for (const auto& handler : handlers) Tell(handler, &PressHandler::OnPointerUp);
    if (!click) return;
    for (const auto& handler : handlers) Tell(handler, &PressHandler::OnPointerClick);
}

void BeginDragIfDue(Vec2 position) {
    const Vec2 movement = position - press.start;
    // In a window 2400 pixels high, a drag is due from 24 pixels on.
    if (glm::length(movement) < kDragThreshold * Screen::Height()) return;
    const auto handlers =
        FindHandlers<DragHandler>(press.touched, [&](auto& handler) { return handler.WantsDrag(movement); });
    // The press goes on, and the handlers are asked again next frame.
    if (handlers.empty()) return;
    press.dragged = handlers.front();
    // A drag on the pressed object itself keeps the press, so it can still end in a click.
    if (&ComponentOf(press.dragged).Object() != press.pressed) LetGo(false);
    Tell(press.dragged, &DragHandler::OnDragBegin, press.start);
}

void EndPress(Vec2 position) {
    // Looked up before any handler runs, as handlers may change the canvas.
    const SceneObject* under = press.pressed ? PointerDispatch::ObjectAt(position) : nullptr;
    Tell(press.dragged, &DragHandler::OnDragEnd);
    // The pressed object is tested again because OnDragEnd may have destroyed it.
    LetGo(under && press.pressed && under->IsWithin(*press.pressed) && !Input::PointerCancelled());
    press = {};
}

}  // namespace

void PointerDispatch::Process() {
    const Vec2 position = Input::PointerPosition();
    if (Input::PointerDown()) BeginPress(position);
    // In this order, a press and release within one frame still give a click.
    if (press.touched && !press.dragged) BeginDragIfDue(position);
    Tell(press.dragged, &DragHandler::OnDrag, position);
    if (Input::PointerUp()) EndPress(position);

    if (Input::Wheel() == 0) return;
    for (const auto& handler : FindHandlers<WheelHandler>(ObjectAt(position), [](auto&) { return true; })) {
        Tell(handler, &WheelHandler::OnWheel, Input::Wheel());
    }
}

SceneObject* PointerDispatch::ObjectAt(Vec2 screenPoint) {
    SceneObject* top = nullptr;
    // Items come back to front, so the last hit is the topmost.
    for (const auto& [widget, renderable, state] : Canvas::Items(false)) {
        if (!widget || !widget->TakesTouches() || !state.takesTouches || !state.clip.Contains(screenPoint)) continue;
        if (widget->GetRect().LocalRect().Contains(UntransformedPoint(state.toScreen, screenPoint)))
            top = &widget->Object();
    }
    return top;
}
