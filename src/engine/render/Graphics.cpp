#include "engine/render/Graphics.h"

#include <memory>

#include "engine/core/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Renderer.h"
#include "engine/window/Window.h"

namespace {

// The members after the window need its GL context.
struct Device {
    Device(std::unique_ptr<Window> window, bool visible) : window(std::move(window)), visible(visible) {}

    std::unique_ptr<Window> window;
    bool visible;
    Renderer renderer;
    Atlas atlas;
    DrawList list{atlas};
    std::vector<std::pair<float, std::function<std::vector<Sprite>()>>> preloads;
    bool forgetArt = false;
};

// Released by Close and never by a static destructor, which could run after the GL driver's own.
Device* device = nullptr;
FrameStatistics lastFrame;
void (*drawOverlay)(DrawList&) = nullptr;

Device& AnyDevice() {
    if (!device) device = new Device(Window::OpenOffscreen(), false);
    return *device;
}

void RunPreloads(Device& on) {
    if (std::exchange(on.forgetArt, false)) on.atlas.Clear();
    for (const auto& [density, sprites] : std::exchange(on.preloads, {})) {
        for (const Sprite& sprite : sprites())
            if (sprite) on.atlas.ForDensity(*sprite.Source(), density, false);
    }
}

const DrawList& Compose(Device& on) {
    const int rasterisedBefore = on.atlas.DrawingsRasterised();
    on.list.Begin(Screen::Size());
    Camera::DrawAll(on.list);
    if (drawOverlay) drawOverlay(on.list);
    lastFrame = {.drawCalls = int(on.list.Batches().size()),
                 .triangles = int(on.list.Indices().size() / 3),
                 .drawingsRasterised = on.atlas.DrawingsRasterised() - rasterisedBefore,
                 .textureBytes = on.atlas.ByteSize()};
    return on.list;
}

}  // namespace

Window& Graphics::OpenWindow(const std::string& title, glm::ivec2 size) {
    Close();
    device = new Device(Window::Open(title, size), true);
    return *device->window;
}

void Graphics::Close() { delete std::exchange(device, nullptr); }

void Graphics::SetOverlay(void (*draw)(DrawList&)) { drawOverlay = draw; }

void Graphics::DrawFrame() {
    Device& on = AnyDevice();
    on.atlas.BeginFrame(Screen::Size());
    RunPreloads(on);
    if (!on.visible) return on.renderer.DrawUnseen(Compose(on), Screen::Width(), Screen::Height());
    on.renderer.Draw(Compose(on), on.window->ScreenArea());
    on.window->Present();
}

const FrameStatistics& Graphics::LastFrame() { return lastFrame; }

Bitmap Graphics::Capture() {
    Device& on = AnyDevice();
    on.atlas.BeginFrame(Screen::Size());
    return on.renderer.DrawToBitmap(Compose(on), Screen::Width(), Screen::Height());
}

std::string Graphics::CapturePng() { return Capture().EncodePng(); }

void Graphics::Preload(float density, std::function<std::vector<Sprite>()> sprites) {
    if (device) device->preloads.emplace_back(density, std::move(sprites));
}

void Graphics::ForgetArt() {
    if (device) device->forgetArt = true;
}
