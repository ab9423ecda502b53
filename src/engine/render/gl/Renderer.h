// Hands a DrawList to OpenGL ES: one shader, one blend mode (premultiplied alpha) and a draw call for each batch. The
// shader comes in two forms: with a tint that is flat across each triangle, and for meshes that vary it, a smooth one.
// Graphics owns it, and it needs a current GL context all its life.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/art/Bitmap.h"

class DrawList;
class Texture;

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Into that area of the window's back buffer.
    void Draw(const DrawList& list, const Rect& area);
    // Into a texture of its own; returns once the drawing is done.
    void DrawUnseen(const DrawList& list, int width, int height);
    Bitmap DrawToBitmap(const DrawList& list, int width, int height);

    bool clearsToTransparent = false;  // Otherwise to black.

private:
    unsigned programs[2] = {};  // with a flat tint, and with a smooth one
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0, captureBuffer = 0;
    unsigned nearestSamplers[2] = {};  // for a texture that clamps, and for one that repeats
    std::unique_ptr<Texture> captureTarget;
};
