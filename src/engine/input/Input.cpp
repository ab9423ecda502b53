/*
 * Queues input as it is fed and applies it in the World's Input phase. BeginFrame clears the
 * one-frame state, takes events up to the first that changes a button or key, runs the canvas
 * dispatch and then raises the finger events. The getters therefore change only there, not when
 * something is fed. Nothing is locked, so feeding and frames must share a thread.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <deque>

#include "engine/canvas/PointerDispatch.h"
#include "engine/scene/World.h"

namespace {

using KeySet = std::bitset<static_cast<size_t>(Key::Z) + 1>;

// Only the fields that a kind uses are filled. Some Feed functions fill them by position, so the
// order of the first three matters.
struct InputEvent {
    enum Kind { Move, Button, Wheel, Text, KeyChange, Cancel };

    Kind kind;
    bool down = false;
    Vec2 position{0};
    float notches = 0;
    Key key = Key::Back;
    std::string text;
};

// What lasts only until the next frame.
struct FrameState {
    bool pointerDown = false;
    bool pointerUp = false;
    bool cancelled = false;
    float wheel = 0;
    std::string typedText;
    KeySet keysDown;
    KeySet keysUp;
};

std::deque<InputEvent> queue;
FrameState frame;
Finger finger;
bool pointerHeld = false;
KeySet keysHeld;

// Moves add up within a frame: from x 10 to 14 to 20 gives a delta of 10.
void MoveTo(Vec2 position) {
    finger.delta += position - finger.position;
    finger.position = position;
}

// The Apply functions return true when later events must wait for the next frame.
bool ApplyButton(const InputEvent& event) {
    MoveTo(event.position);
    // A repeated report of the same state is no press or release and does not end the frame's
    // batch.
    if (event.down == pointerHeld) return false;
    pointerHeld = event.down;
    (event.down ? frame.pointerDown : frame.pointerUp) = true;
    if (event.down) {
        finger.startPosition = event.position;
        // Otherwise the jump from the last known position to the press would count as a drag.
        finger.delta = Vec2(0);
    }
    return true;
}

bool ApplyKey(const InputEvent& event) {
    // Added before the check for a held key, so key repeats go on typing while KeyDown reports the
    // press once.
    if (event.down && event.key == Key::Backspace) frame.typedText += '\b';
    if (event.down && event.key == Key::Enter) frame.typedText += '\n';
    const auto index = static_cast<size_t>(event.key);
    if (event.down == keysHeld[index]) return false;
    keysHeld[index] = event.down;
    (event.down ? frame.keysDown : frame.keysUp).set(index);
    return true;
}

bool Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Move: MoveTo(event.position); return false;
        case InputEvent::Button: return ApplyButton(event);
        case InputEvent::Wheel: frame.wheel += event.notches; return false;
        case InputEvent::Text: frame.typedText += event.text; return false;
        case InputEvent::KeyChange: return ApplyKey(event);
        case InputEvent::Cancel:
            // Counts as a release only if the pointer was held. Held keys are let go without a
            // KeyUp.
            frame.pointerUp = frame.cancelled = pointerHeld;
            pointerHeld = false;
            keysHeld.reset();
            return true;
    }
    return false;
}

void BeginFrame() {
    frame = {};
    finger.delta = Vec2(0);
    // The event that ends the batch is still popped. With down, move and up queued, one frame
    // takes the down and the next takes the move and the up.
    for (bool full = false; !full && !queue.empty(); queue.pop_front()) full = Apply(queue.front());

    // Set before the dispatch and the handlers run, so they see the value for this press.
    if (frame.pointerDown) finger.startedOverCanvas = Input::PointerOverCanvas();
    PointerDispatch::Process();
    if (frame.pointerDown) Input::onFingerDown(finger);
    // A release that also moved raises the drag first, so handlers get the last stretch before the
    // finger goes up.
    if ((pointerHeld || frame.pointerUp) && finger.delta != Vec2(0)) Input::onFingerDrag(finger);
    if (frame.pointerUp) Input::onFingerUp(finger);
}

// Exists for its initialiser, which registers BeginFrame.
const bool kAdded = World::AddSystem(World::Phase::Input, BeginFrame);

}  // namespace

Event<const Finger&> Input::onFingerDown;
Event<const Finger&> Input::onFingerDrag;
Event<const Finger&> Input::onFingerUp;

void Input::FeedPointerMove(Vec2 position) { queue.push_back({.kind = InputEvent::Move, .position = position}); }
void Input::FeedPointerButton(bool down, Vec2 position) { queue.push_back({InputEvent::Button, down, position}); }
void Input::FeedWheel(float notches) { queue.push_back({.kind = InputEvent::Wheel, .notches = notches}); }
void Input::FeedText(std::string_view utf8) { queue.push_back({.kind = InputEvent::Text, .text = std::string(utf8)}); }
void Input::FeedKey(Key key, bool down) { queue.push_back({.kind = InputEvent::KeyChange, .down = down, .key = key}); }
// Queued like the rest, so events fed earlier are applied first.
void Input::Cancel() { queue.push_back({InputEvent::Cancel}); }

Vec2 Input::PointerPosition() { return finger.position; }
bool Input::PointerHeld() { return pointerHeld; }
bool Input::PointerDown() { return frame.pointerDown; }
bool Input::PointerUp() { return frame.pointerUp; }
bool Input::PointerCancelled() { return frame.cancelled; }
// Asks the dispatch anew on every call instead of returning a stored answer.
bool Input::PointerOverCanvas() { return PointerDispatch::ObjectAt(finger.position) != nullptr; }
float Input::Wheel() { return frame.wheel; }
const std::string& Input::TypedText() { return frame.typedText; }
bool Input::KeyDown(Key key) { return frame.keysDown[static_cast<size_t>(key)]; }
bool Input::KeyUp(Key key) { return frame.keysUp[static_cast<size_t>(key)]; }
