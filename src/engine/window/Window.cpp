#include "engine/window/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr glm::ivec2 kUsualSize{540, 960};
constexpr glm::ivec2 kSmallestSize{180, 320};
// Of the desktop's free height; the rest leaves room for the title bar.
constexpr float kLargestShare = 0.94f, kSmallestUsualShare = 0.8f;

// Bytes. Blocks from this size on go straight back to the system when they are freed.
constexpr int kLargeBlock = 512 << 10;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

glm::ivec2 FitDesktop(glm::ivec2 wanted) {
    const bool usual = wanted.x <= 0 || wanted.y <= 0;
    const Vec2 size = usual ? kUsualSize : wanted;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const float grown = usual ? std::max(1.0f, kSmallestUsualShare * float(desktop.h) / size.y) : 1;
    return glm::round(size * std::min({grown, kLargestShare * float(desktop.h) / size.y, float(desktop.w) / size.x}));
}

// GL drivers keep allocations in their globals for good. Once unloaded, those would be reported as our leaks.
void KeepLibrariesLoaded() {
    const std::unique_ptr<void, int (*)(void*)> program(dlopen(nullptr, RTLD_LAZY), dlclose);
    link_map* library = nullptr;
    if (dlinfo(program.get(), RTLD_DI_LINKMAP, &library) != 0) return;
    for (; library; library = library->l_next) dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Window::Window(const char* videoDriver) {
    // Left alone, the allocator raises its limit to a texture's size, and each scene's textures then scatter the heap.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window back also counts, as a touch would.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (videoDriver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
}

Window::~Window() {
    KeepLibrariesLoaded();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Window> Window::Open(const std::string& title, glm::ivec2 size) {
    std::unique_ptr<Window> opened(new Window(nullptr));
    // With no desktop SDL falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("no display: start the game from a desktop session");
    opened->Create(title, FitDesktop(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(opened->window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    return opened;
}

std::unique_ptr<Window> Window::OpenOffscreen() {
    std::unique_ptr<Window> opened(new Window("offscreen"));
    opened->Create("", {1, 1}, SDL_WINDOW_HIDDEN);
    return opened;
}

void Window::Create(const std::string& title, glm::ivec2 size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    shape = size;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3.0 is not available");
}

Vec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

Rect Window::ScreenArea() const {
    const Vec2 pixels = PixelSize();
    const Vec2 size = glm::max(glm::round(shape * std::min(pixels.x / shape.x, pixels.y / shape.y)), 1.0f);
    const Vec2 corner = glm::floor((pixels - size) / 2.0f);
    return {corner.x, corner.y, size.x, size.y};
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    const Rect area = ScreenArea();
    return Vec2(x, points.y - y) * PixelSize() / Vec2(glm::max(points, 1)) - Vec2(area.x, area.y);
}

void Window::Present() { SDL_GL_SwapWindow(window); }

#ifdef __SANITIZE_ADDRESS__
// SDL's attempt to reach the desktop's message bus leaves a block behind.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
#endif
