// What the player is doing this frame. The window or the driver feeds events in; the game and the canvas read them.
// The mouse is the finger and Escape is the back key. Positions are screen pixels from the lower left corner, y up.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

enum class Key {
    Back,
    Enter,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    Space,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z
};

struct Finger {
    int index = 0;  // only the first finger is followed
    Vec2 position{0};
    Vec2 delta{0};  // since the previous frame
    Vec2 startPosition{0};
    bool startedOverCanvas = false;
};

class Input {
public:
    // Feeding. Events queue up for the next frame, which takes at most one press or release so that no tap is missed.
    static void FeedPointerMove(Vec2 position);
    static void FeedPointerButton(bool down, Vec2 position);
    static void FeedWheel(float notches);  // positive away from the player
    static void FeedText(std::string_view utf8);
    static void FeedKey(Key key, bool down);  // repeats of a held key are further downs
    static void Cancel();                     // focus is lost: lets go of everything without a click

    static Vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerDown();       // pressed this frame
    static bool PointerUp();         // released this frame
    static bool PointerCancelled();  // this frame's release was not the player's
    static bool PointerOverCanvas();
    static float Wheel();
    static const std::string& TypedText();  // UTF-8, with '\b' for each backspace and '\n' for each enter
    static bool KeyDown(Key key);
    static bool KeyUp(Key key);
    static bool BackDown() { return KeyDown(Key::Back); }
    static bool BackUp() { return KeyUp(Key::Back); }

    static Event<const Finger&> onFingerDown;
    static Event<const Finger&> onFingerDrag;  // each frame in which the held finger moved
    static Event<const Finger&> onFingerUp;
};
