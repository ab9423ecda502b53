/*
 * Each turn of the loop drains SDL's events into the input and the engine, advances the game by
 * the time since the last turn, and sleeps until the next one is due. Window events switch the
 * engine in and out of the background, where turns go on but only account for the time that
 * passed. `lastFrame` measures the game's steps and `due` paces them, both on a steady clock.
 */
#include "engine/window/WindowLoop.h"

#include <SDL.h>

#include <csignal>
#include <optional>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/art/PictureDecoder.h"
#include "engine/window/Window.h"

namespace {

// Read anew at each use, so a changed target takes hold at the next wait. At 60 frames a second
// this is 16,666,666 ns.
std::chrono::nanoseconds FramePeriod() { return std::chrono::nanoseconds{1'000'000'000 / Engine::TargetFrameRate()}; }

// How soon a signal is noticed in the background.
constexpr int kBackgroundWaitMs = 200;

// The handler does no more than set this, since little else is allowed inside a signal handler.
// The loop acts on it later.
volatile std::sig_atomic_t signalled = 0;

std::optional<Key> KeyOf(SDL_Keycode code) {
    // Needs the letters of Key to stand in a row from A, as SDL's do: SDLK_c becomes Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + code - SDLK_a);
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        default: return std::nullopt;
    }
}

}  // namespace

// `due` copies `lastFrame`, which must therefore stay declared before it.
WindowLoop::WindowLoop(Window& window) : window(window), lastFrame(Clock::now()), due(lastFrame) {
    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { signalled = 1; });
    // Frames follow the wall clock here, so waiting for a picture would only make one late.
    PictureDecoder::SetFramesWait(false);
    FitScreen();
}

void WindowLoop::Run() {
    due = Clock::now();
    // Set back by one period, so the first step is about one frame long and leaves out the time
    // since construction.
    lastFrame = due - FramePeriod();
    while (!signalled && !Engine::WantsToQuit()) {
        RunFrame();
        AwaitNextFrame();
    }
}

void WindowLoop::AwaitNextFrame() {
    // Given no event to fill, SDL leaves the one that ends the wait in the queue, where RunFrame
    // polls it.
    if (Engine::InBackground()) SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
    // Not every display paces us, and some are faster than the game needs.
    due = std::max(due + FramePeriod(), Clock::now());
    // After a late frame `due` is the present, so this returns at once and missed frames are not
    // made up in a burst.
    std::this_thread::sleep_until(due);
}

void WindowLoop::RunFrame() {
    if (signalled) return Engine::RequestQuit();
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
    const Clock::time_point now = Clock::now();
    // `lastFrame` moves on in the background too, so coming back does not bring one huge step.
    const double seconds = std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
    Engine::InBackground() ? Time::SkipReal(seconds) : Engine::RunFrame(seconds, true);
}

// SDL reports the first finger on a touch screen as the mouse too.
void WindowLoop::Dispatch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Engine::RequestQuit();
        case SDL_WINDOWEVENT: return OnWindowChange(event.window.event);
        case SDL_MOUSEMOTION: return Input::FeedPointerMove(window.ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::FeedPointerButton(event.type == SDL_MOUSEBUTTONDOWN,
                                            window.ToScreen(event.button.x, event.button.y));
        case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
        case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held Escape must not walk back through every screen.
            if (const auto key = KeyOf(event.key.keysym.sym); key && !(event.key.repeat && key == Key::Back))
                Input::FeedKey(*key, event.type == SDL_KEYDOWN);
            return;
    }
}

void WindowLoop::OnWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return Engine::SetBackground(true);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return Engine::SetBackground(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED: FitScreen(); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
            // The loop runs no frames in the background, so a resized or uncovered window gets its
            // picture here.
            if (Engine::InBackground()) Graphics::DrawFrame();
            return;
    }
}

void WindowLoop::FitScreen() {
    // The area's sides are already whole and at least 1, so the casts lose nothing.
    const Rect area = window.ScreenArea();
    Screen::SetSize(int(area.width), int(area.height));
}
