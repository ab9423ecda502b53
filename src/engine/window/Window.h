// The desktop window with its OpenGL ES 3 context, or a context with no window for pictures taken by the driver.
// Graphics owns the one that exists.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

class Window {
public:
    // Resizable, and shrunk if it would not fit the desktop; a zero size asks for a portrait that suits the desktop.
    // Throws when there is no display or no GL.
    static std::unique_ptr<Window> Open(const std::string& title, glm::ivec2 size);
    static std::unique_ptr<Window> OpenOffscreen();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Where the game's screen lies, in real pixels from the bottom left. It keeps the shape that the window was opened
    // with, since scenes fit themselves to the screen only once; the rest of the window is black.
    Rect ScreenArea() const;
    // From the desktop's points below the top left corner to screen pixels above the bottom left one.
    Vec2 ToScreen(int x, int y) const;
    // Shows what has been drawn.
    void Present();

private:
    explicit Window(const char* videoDriver);
    void Create(const std::string& title, glm::ivec2 size, unsigned flags);

    Vec2 PixelSize() const;

    Vec2 shape{1};
    SDL_Window* window = nullptr;
    void* context = nullptr;
};
