// Draws the frame: every camera by depth, then the canvases. It owns the window, the atlas and the renderer. With no
// window open nothing touches GL, and no art is rasterised, until a picture is asked for.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

class Camera;
class DrawList;
class Window;
struct Bitmap;

struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
    std::size_t textureBytes = 0;
};

class Graphics {
public:
    // Throws when there is no display or no GL.
    static Window& OpenWindow(const std::string& title, glm::ivec2 size);
    static void Close();

    // What is drawn over the cameras: the canvases.
    static void SetOverlay(void (*draw)(DrawList&));

    // Draws into the window and shows it; with none open, draws unseen, to be measured.
    static void DrawFrame();
    static const FrameStatistics& LastFrame();

    // A picture of the screen as things stand now.
    static Bitmap Capture();
    static std::string CapturePng();
    // What one camera sees, at any size; transparent where it draws nothing.
    static Bitmap Capture(const Camera& camera, glm::ivec2 size);

    // Called before the next frame is drawn, with a list that is never shown: what it draws is then in the atlas. A
    // Capture does not wait for it.
    static void Preload(std::function<void(DrawList&)> rehearsal);
    // Empties the atlas before the next frame, so that what is preloaded then shares a page.
    static void ForgetArt();
};
