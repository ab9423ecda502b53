// Runs the game in its window until the player quits: turns the desktop's events into input, and holds 60 frames a
// second without spinning. Losing focus or being minimised is going to the background, where no frames run; closing
// the window, SIGINT and SIGTERM are quitting.
#pragma once

#include <chrono>

class Window;
union SDL_Event;

class WindowLoop {
public:
    explicit WindowLoop(Window& window);

    void Run();

    // The two halves of a turn of the loop, for the driver.
    void AwaitNextFrame();
    void RunFrame();

private:
    using Clock = std::chrono::steady_clock;

    void Dispatch(const SDL_Event& event);
    void OnWindowChange(int change);
    void FitScreen();

    Window& window;
    Clock::time_point lastFrame, due;
};
