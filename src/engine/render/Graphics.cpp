/*
 * A single Device, made on first need, holds the window, renderer, atlas and draw list, and every
 * picture goes through it. DrawFrame begins the atlas's frame, runs the queued preloads, composes
 * cameras and overlay into the shared list, then renders and presents it. The captures fill the
 * same list but render to a bitmap and leave the preload queue waiting. Since the list is shared,
 * whoever fills it must begin it first.
 */
#include "engine/render/Graphics.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Renderer.h"
#include "engine/window/Window.h"

namespace {

// The members after the window need its GL context.
struct Device {
    Device(std::unique_ptr<Window> window, bool visible) : window(std::move(window)), visible(visible) {}

    // Declared first, so destroyed last: the list, atlas and renderer go while the window still
    // exists.
    std::unique_ptr<Window> window;
    bool visible;
    Renderer renderer;
    Atlas atlas;
    DrawList list{atlas};
};

struct PreloadRequest {
    std::int64_t frame;
    std::function<void(DrawList&)> rehearsal;
};

// Released by Close and never by a static destructor, which could run after the GL driver's own.
Device* device = nullptr;
FrameStatistics lastFrame;
std::vector<PreloadRequest> preloads;
bool forgetArt = false;
void (*drawOverlay)(DrawList&) = nullptr;

Device& AnyDevice() {
    if (!device) device = new Device(Window::OpenOffscreen(), false);
    return *device;
}

// Into the window's back buffer, or with no window into a texture.
void Render(Device& on, const DrawList& list) {
    if (!on.visible) return on.renderer.DrawUnseen(list, Screen::Width(), Screen::Height());
    on.renderer.Draw(list, on.window->ScreenArea());
}

void RunPreloads(Device& on) {
    // Done before the early return, so that ForgetArt takes effect even when nothing is queued.
    if (std::exchange(forgetArt, false)) on.atlas.Clear();
    if (preloads.empty()) return;
    on.atlas.SetPreloading(true);
    // The queue is swapped out before the walk, so a rehearsal that calls Preload adds to the next
    // frame's queue and not to the vector being walked.
    for (const PreloadRequest& request : std::exchange(preloads, {})) {
        on.list.Begin(Screen::Size());
        Guarded([&] { request.rehearsal(on.list); });
    }
    on.atlas.SetPreloading(false);
    // The frame then covers it.
    on.list.Begin(Screen::Size());
    on.list.WarmUp();
    Render(on, on.list);
}

const DrawList& Compose(Device& on) {
    on.list.Begin(Screen::Size());
    Camera::DrawAll(on.list);
    if (drawOverlay) Guarded([&] { drawOverlay(on.list); });
    // Capture of the screen passes here too and so replaces these figures; Capture of one camera
    // does not. Three indices make a triangle, so 12 count as 4.
    lastFrame = {.drawCalls = int(on.list.Batches().size()),
                 .triangles = int(on.list.Indices().size() / 3),
                 .textureBytes = on.atlas.ByteSize()};
    return on.list;
}

}  // namespace

Window& Graphics::OpenWindow(const std::string& title, glm::ivec2 size) {
    // The old device, offscreen or not, goes first, and its atlas with it. The returned reference
    // lasts until the next Close or OpenWindow.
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
    Render(on, Compose(on));
    if (on.visible) on.window->Present();
}

const FrameStatistics& Graphics::LastFrame() { return lastFrame; }

Bitmap Graphics::Capture() {
    Device& on = AnyDevice();
    on.atlas.BeginFrame(Screen::Size());
    return on.renderer.DrawToBitmap(Compose(on), Screen::Width(), Screen::Height());
}

Bitmap Graphics::Capture(const Camera& camera, glm::ivec2 size) {
    Device& on = AnyDevice();
    on.atlas.BeginFrame(size);
    on.list.Begin(size);
    camera.DrawInto(on.list, {0, 0, float(size.x), float(size.y)});
    on.renderer.clearsToTransparent = true;
    Bitmap picture = on.renderer.DrawToBitmap(on.list, size.x, size.y);
    on.renderer.clearsToTransparent = false;
    return picture;
}

std::string Graphics::CapturePng() { return Capture().EncodePng(); }

void Graphics::Preload(std::function<void(DrawList&)> rehearsal) {
    preloads.push_back({Time::Frame(), std::move(rehearsal)});
}

void Graphics::ForgetArt() {
    // Only noted here; RunPreloads does the emptying. A request made in frame 7 survives a call in
    // frame 7 but is dropped by one in frame 8.
    forgetArt = true;
    // In the driver an earlier scene's requests may still be waiting.
    std::erase_if(preloads, [](const PreloadRequest& request) { return request.frame < Time::Frame(); });
}
