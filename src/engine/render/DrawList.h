// One frame's triangles, in painting order. Renderables and canvases add to it, and the renderer draws it in as few
// calls as it can: tint, flash and additive blending never break a batch, only a change of texture, clip, sampling or
// opacity does.
//
// Positions are in the space of the current view: world units inside Renderable::Draw, and otherwise screen pixels
// from the bottom left. Texture coordinates run from (0, 0) at a sprite's bottom left to (1, 1) at its top right.
// A null sprite draws plain colour.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

class Atlas;
class Texture;
struct Raster;

struct Paint {
    Color color{1, 1, 1, 1};  // multiplies the sprite
    Color flash{1, 1, 1, 0};  // replaces the sprite's colour by the fraction in its alpha
    bool additive = false;
    // Samples the nearest texel instead of blending four: cheaper, and alike for calm art whose texels are about a
    // pixel.
    bool nearest = false;
};

struct DrawVertex {
    Vec3 position;
    Vec2 uv;
    Color color{1, 1, 1, 1};  // multiplies the paint's colour
};

// Bottom left, bottom right, top right, top left.
using QuadCorners = std::array<Vec3, 4>;

class DrawList {
public:
    // What the GPU is given.
    struct Vertex {
        Vec4 position;  // clip space
        Vec2 uv;
        std::array<std::uint8_t, 4> multiply, add;
    };
    // What a batch asks of the GPU besides its texture: blending, sampling and the form of the shader.
    struct Pipeline {
        bool opaque = false, nearest = false;
        // Its tint is interpolated across each triangle, as some mesh in it varies its tint. Otherwise each triangle
        // keeps one, which saves the software rasteriser that work at every pixel.
        bool smooth = false;

        bool operator==(const Pipeline&) const = default;
    };
    // Every pipeline that a batch can ask for. A tint varies only in a mesh, which is never opaque.
    static constexpr std::array<Pipeline, 6> kPipelines{{
        {.opaque = false, .nearest = false, .smooth = false},
        {.opaque = false, .nearest = false, .smooth = true},
        {.opaque = false, .nearest = true, .smooth = false},
        {.opaque = false, .nearest = true, .smooth = true},
        {.opaque = true, .nearest = false, .smooth = false},
        {.opaque = true, .nearest = true, .smooth = false},
    }};

    struct Batch {
        const Texture* texture = nullptr;  // with none, the clip is cleared to `fill`
        Rect clip;
        Pipeline pipeline;
        std::uint32_t firstIndex = 0, indexCount = 0;
        Color fill;
    };

    explicit DrawList(Atlas& atlas) : atlas(atlas) {}

    // The sprite, or the part of it between uvMin and uvMax, over a parallelogram.
    void Quad(const Sprite& sprite, const QuadCorners& corners, const Paint& paint, Vec2 uvMin = {0, 0},
              Vec2 uvMax = {1, 1});
    // As Quad, but the sprite repeats outside 0..1. It gets a texture, and so a draw call, of its own.
    void TiledQuad(const Sprite& sprite, const QuadCorners& corners, const Paint& paint, Vec2 uvMin, Vec2 uvMax);
    // A ribbon: the vertices come in pairs across it. With `tiled` the sprite repeats as in TiledQuad.
    void Strip(const Sprite& sprite, std::span<const DrawVertex> points, const Paint& paint, bool tiled = false);
    // Triangles around the first vertex: a convex shape or a radial fill.
    void Fan(const Sprite& sprite, std::span<const DrawVertex> points, const Paint& paint);
    // A rectangle of screen pixels in one colour, whatever the view.
    void Fill(const Rect& screenRect, Color color);

    // Fades all that is added from now on; a canvas group uses it on the renderables below it.
    void SetOpacity(float value) { opacity = value; }

    // Clips to a rectangle of screen pixels, within the clip already in force.
    void PushClip(const Rect& screenRect);
    void PopClip();

    // Draws through a camera into a rectangle of screen pixels until PopView. A density above zero fixes how finely
    // art is rasterised, as a multiple of the canvas's; with zero each sprite is rasterised for the size it is drawn
    // at.
    void PushView(const Mat4& viewProjection, const Rect& viewport, float artDensity);
    void PopView();

    // A triangle over the bottom left pixel in each pipeline with each of the atlas's textures. A graphics driver may
    // compile code as it first draws in a state it has not met (the software rasteriser takes some 40 ms of a frame for
    // each), so the scene's preloading has this drawn where its first frame covers it, not in play.
    void WarmUp();

    // For the renderer.
    void Begin(Vec2 screenSize);
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    struct View {
        Mat4 toClip;
        float artDensity;
    };
    using ClipCorners = std::array<Vec4, 4>;

    ClipCorners Project(const QuadCorners& corners) const;
    bool IsHidden(const ClipCorners& corners) const;
    const Raster& RasterForQuad(const Sprite& sprite, const ClipCorners& corners, Vec2 uvSize, bool tiled,
                                float magnification = 1);
    void AddQuad(const Raster& raster, const ClipCorners& corners, const Paint& paint, Vec2 uvMin, Vec2 uvMax);
    // A convex outline, in fractions of the quad's sides from its first corner.
    void AddPolygon(const Raster& raster, const ClipCorners& corners, const Paint& paint, Vec2 uvMin, Vec2 uvMax,
                    std::span<const Vec2> outline);
    static Vec4 At(const ClipCorners& corners, Vec2 point);
    Vec2 Pixels(const Vec4& clipPosition) const;
    std::uint32_t AddMesh(const Sprite& sprite, std::span<const DrawVertex> points, const Paint& paint, bool tiled);
    void Extend(const Texture* texture, const Pipeline& pipeline, std::size_t indexCount);

    Atlas& atlas;
    Vec2 screenSize{1, 1};
    float opacity = 1;
    std::vector<View> views;
    std::vector<Rect> clips;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Vec2> scratch;
};
