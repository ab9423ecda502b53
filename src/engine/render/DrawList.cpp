#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Atlas.h"

namespace {

constexpr float kLargestTileMagnification = 4;
// A corner is cut off a quad only when that leaves out at least this many pixels, for each triangle that it adds. A
// triangle costs the software rasteriser its set-up and the partly covered blocks along its edges: measured in battle,
// cuts worth less than this cost more than they saved.
constexpr float kPixelsForATriangle = 1024;

// Never zero.
Vec2 NativeExtent(const Sprite& sprite, Vec2 uvSize) { return glm::max(glm::abs(uvSize) * sprite.Size(), Vec2(1e-3f)); }

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a library call for every vertex.
std::uint8_t Byte(float value) { return std::uint8_t(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); }

// The tint is flat wherever it can be: it is the same all over a quad, and only a mesh may vary it.
DrawList::Pipeline PipelineFor(bool opaque, bool nearest, bool tintVaries) {
    return {.opaque = opaque, .nearest = nearest, .smooth = tintVaries};
}

DrawList::Vertex Shade(const Paint& paint, Color tint, float opacity) {
    const float alpha = std::clamp(tint.a * opacity, 0.0f, 1.0f);
    const float flashed = alpha * paint.flash.a, kept = alpha - flashed;
    return {
        .multiply = {Byte(tint.r * kept), Byte(tint.g * kept), Byte(tint.b * kept), Byte(paint.additive ? 0 : alpha)},
        .add = {Byte(paint.flash.r * flashed), Byte(paint.flash.g * flashed), Byte(paint.flash.b * flashed), 0}};
}

// From clip space onto a rectangle of the screen's.
Mat4 ToViewport(const Rect& viewport, Vec2 screenSize) {
    const Vec2 scale = Vec2(viewport.width, viewport.height) / screenSize;
    Mat4 matrix(1);
    matrix[0][0] = scale.x;
    matrix[1][1] = scale.y;
    matrix[3] = Vec4(2.0f * Vec2(viewport.x, viewport.y) / screenSize + scale - 1.0f, 0, 1);
    return matrix;
}

Rect WholePixelOverlap(const Rect& a, const Rect& b) {
    const float left = std::round(std::max(a.x, b.x)), right = std::round(std::min(a.x + a.width, b.x + b.width));
    const float bottom = std::round(std::max(a.y, b.y)), top = std::round(std::min(a.y + a.height, b.y + b.height));
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

}  // namespace

void DrawList::Begin(Vec2 size) {
    screenSize = size;
    opacity = 1;
    vertices.clear();
    indices.clear();
    batches.clear();
    Mat4 fromPixels(0);
    fromPixels[0][0] = 2 / size.x;
    fromPixels[1][1] = 2 / size.y;
    fromPixels[3] = Vec4(-1, -1, 0, 1);
    views.assign(1, {fromPixels, 0});
    clips.assign(1, Rect{0, 0, size.x, size.y});
}

void DrawList::Quad(const Sprite& sprite, const QuadCorners& corners, const Paint& paint, Vec2 uvMin, Vec2 uvMax) {
    if (paint.color.a <= 0) return;
    const ClipCorners whole = Project(corners);
    if (IsHidden(whole)) return;
    const Vec2 uvSize = uvMax - uvMin;
    const Raster& raster = RasterForQuad(sprite, whole, uvSize, false);

    // Transparent margins are cut off: the software rasteriser pays for every pixel.
    Vec2 from(0), to(1);
    for (int axis = 0; axis < 2; ++axis) {
        if (uvSize[axis] == 0) continue;
        const float a = (raster.inkMin[axis] - uvMin[axis]) / uvSize[axis];
        const float b = (raster.inkMax[axis] - uvMin[axis]) / uvSize[axis];
        from[axis] = std::max(std::min(a, b), 0.0f);
        to[axis] = std::min(std::max(a, b), 1.0f);
        if (from[axis] >= to[axis]) return;
    }
    const ClipCorners inked{At(whole, from), At(whole, {to.x, from.y}), At(whole, to), At(whole, {from.x, to.y})};
    if (uvMin != Vec2(0) || uvMax != Vec2(1))
        return AddQuad(raster, inked, paint, uvMin + from * uvSize, uvMin + to * uvSize);

    // So are its transparent corners, where they are large enough to pay for the triangles.
    const Vec2 across = Pixels(inked[1]) - Pixels(inked[0]), up = Pixels(inked[3]) - Pixels(inked[0]);
    const bool inFront = std::ranges::all_of(inked, [](const Vec4& corner) { return corner.w > 0; });
    const float area = inFront ? std::abs(across.x * up.y - across.y * up.x) : 0;
    std::array<float, 4> cuts{};
    for (std::size_t corner = 0; corner < cuts.size(); ++corner) {
        const float cut = raster.cornerCuts[corner];
        if (cut * cut / 2 * area >= kPixelsForATriangle) cuts[corner] = cut;
    }
    std::vector<Vec2>& outline = scratch;
    outline.clear();
    const auto add = [&](Vec2 point) {
        if (outline.empty() || (point != outline.back() && point != outline.front())) outline.push_back(point);
    };
    add({cuts[0], 0}), add({1 - cuts[1], 0}), add({1, cuts[1]}), add({1, 1 - cuts[2]});
    add({1 - cuts[2], 1}), add({cuts[3], 1}), add({0, 1 - cuts[3]}), add({0, cuts[0]});
    AddPolygon(raster, inked, paint, from, to, outline);
}

void DrawList::TiledQuad(const Sprite& sprite, const QuadCorners& corners, const Paint& paint, Vec2 uvMin, Vec2 uvMax) {
    const ClipCorners projected = Project(corners);
    if (paint.color.a <= 0 || IsHidden(projected)) return;
    // In the world, a repeat that is laid out larger than its native size is rasterised finer to match.
    const Vec2 extent(glm::distance(corners[0], corners[1]), glm::distance(corners[0], corners[3]));
    const Vec2 stretch = extent * Sprite::kPixelsPerUnit / NativeExtent(sprite, uvMax - uvMin);
    const float magnification = std::clamp(std::min(stretch.x, stretch.y), 1.0f, kLargestTileMagnification);
    // Whole repeats are dropped, so that a long scroll keeps its precision.
    const Vec2 repeats = glm::floor(uvMin);
    AddQuad(RasterForQuad(sprite, projected, uvMax - uvMin, true, magnification), projected, paint, uvMin - repeats,
            uvMax - repeats);
}

void DrawList::Strip(const Sprite& sprite, std::span<const DrawVertex> points, const Paint& paint, bool tiled) {
    if (points.size() < 3 || paint.color.a <= 0) return;
    const std::uint32_t first = AddMesh(sprite, points, paint, tiled);
    for (std::uint32_t i = first; i + 2 < vertices.size(); ++i) indices.insert(indices.end(), {i, i + 1, i + 2});
}

void DrawList::Fan(const Sprite& sprite, std::span<const DrawVertex> points, const Paint& paint) {
    if (points.size() < 3 || paint.color.a <= 0) return;
    const std::uint32_t first = AddMesh(sprite, points, paint, false);
    for (std::uint32_t i = first; i + 2 < vertices.size(); ++i) indices.insert(indices.end(), {first, i + 1, i + 2});
}

void DrawList::Fill(const Rect& screenRect, Color color) {
    PushClip(screenRect);
    const Rect area = clips.back();
    PopClip();
    if (color.a * opacity >= 1) {
        batches.push_back({.texture = nullptr, .clip = area, .fill = color});
        return;
    }
    views.push_back(View(views.front()));
    const float right = area.x + area.width, top = area.y + area.height;
    Quad({}, {Vec3(area.x, area.y, 0), Vec3(right, area.y, 0), Vec3(right, top, 0), Vec3(area.x, top, 0)}, {color});
    views.pop_back();
}

void DrawList::PushClip(const Rect& screenRect) { clips.push_back(WholePixelOverlap(clips.back(), screenRect)); }

void DrawList::PopClip() { clips.pop_back(); }

void DrawList::PushView(const Mat4& viewProjection, const Rect& viewport, float artDensity) {
    views.push_back({ToViewport(viewport, screenSize) * viewProjection, artDensity});
    PushClip(viewport);
}

void DrawList::PopView() {
    views.pop_back();
    PopClip();
}

DrawList::ClipCorners DrawList::Project(const QuadCorners& corners) const {
    ClipCorners projected;
    for (std::size_t i = 0; i < corners.size(); ++i) projected[i] = views.back().toClip * Vec4(corners[i], 1);
    return projected;
}

bool DrawList::IsHidden(const ClipCorners& corners) const {
    const Rect& clip = clips.back();
    const Vec2 low = 2.0f * Vec2(clip.x, clip.y) / screenSize - 1.0f;
    const Vec2 high = low + 2.0f * Vec2(clip.width, clip.height) / screenSize;
    unsigned beyondForAll = ~0u;
    for (const Vec4& p : corners) {
        beyondForAll &= (p.x <= low.x * p.w) | (p.x >= high.x * p.w) << 1 | (p.y <= low.y * p.w) << 2 |
                        (p.y >= high.y * p.w) << 3 | (p.z < -p.w) << 4;
    }
    return beyondForAll != 0;
}

const Raster& DrawList::RasterForQuad(const Sprite& sprite, const ClipCorners& corners, Vec2 uvSize, bool tiled,
                                      float magnification) {
    if (!sprite) return atlas.White(batches.empty() ? nullptr : batches.back().texture);
    if (views.back().artDensity > 0)
        return atlas.ForDensity(*sprite.Source(), views.back().artDensity * magnification, tiled);
    const Vec2 drawn(glm::distance(Pixels(corners[0]), Pixels(corners[1])),
                     glm::distance(Pixels(corners[0]), Pixels(corners[3])));
    const Vec2 scale = drawn / NativeExtent(sprite, uvSize);
    // A squashed sprite needs its longer axis sharp; a bar stretched far beyond its shape does not.
    const float longer = std::max(scale.x, scale.y), shorter = std::min(scale.x, scale.y);
    return atlas.ForScale(*sprite.Source(), std::min(longer, 2 * shorter), tiled);
}

void DrawList::AddQuad(const Raster& raster, const ClipCorners& corners, const Paint& paint, Vec2 uvMin, Vec2 uvMax) {
    static constexpr std::array<Vec2, 4> kWhole{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    AddPolygon(raster, corners, paint, uvMin, uvMax, kWhole);
}

void DrawList::AddPolygon(const Raster& raster, const ClipCorners& corners, const Paint& paint, Vec2 uvMin, Vec2 uvMax,
                          std::span<const Vec2> outline) {
    if (outline.size() < 3) return;
    const bool opaque = raster.opaque && paint.color.a * opacity >= 1 && !paint.additive;
    Extend(raster.texture, PipelineFor(opaque, paint.nearest, false), 3 * (outline.size() - 2));
    const auto first = std::uint32_t(vertices.size());
    Vertex vertex = Shade(paint, paint.color, opacity);
    for (const Vec2 point : outline) {
        vertex.position = At(corners, point);
        vertex.uv = raster.uvOrigin + glm::mix(uvMin, uvMax, point) * raster.uvScale;
        vertices.push_back(vertex);
    }
    for (auto i = first + 1; i + 1 < vertices.size(); ++i) indices.insert(indices.end(), {first, i, i + 1});
}

Vec4 DrawList::At(const ClipCorners& corners, Vec2 point) {
    return glm::mix(glm::mix(corners[0], corners[1], point.x), glm::mix(corners[3], corners[2], point.x), point.y);
}

Vec2 DrawList::Pixels(const Vec4& corner) const { return Vec2(corner) / corner.w * screenSize / 2.0f; }

std::uint32_t DrawList::AddMesh(const Sprite& sprite, std::span<const DrawVertex> points, const Paint& paint,
                                bool tiled) {
    const float density = views.back().artDensity > 0 ? views.back().artDensity : 1;
    const Raster& raster = sprite ? atlas.ForDensity(*sprite.Source(), density, tiled)
                                  : atlas.White(batches.empty() ? nullptr : batches.back().texture);
    const bool varies =
        std::ranges::any_of(points, [&](const DrawVertex& point) { return point.color != points[0].color; });
    Extend(raster.texture, PipelineFor(false, paint.nearest, varies), 3 * (points.size() - 2));
    const auto first = std::uint32_t(vertices.size());
    const bool inkOnly = sprite && sprite.Source()->kind == SpriteSource::Kind::DrawingPart;
    const Vec2 low = inkOnly ? raster.inkMin : Vec2(0), high = inkOnly ? raster.inkMax : Vec2(1);
    for (const DrawVertex& point : points) {
        Vertex vertex = Shade(paint, paint.color * point.color, opacity);
        vertex.position = views.back().toClip * Vec4(point.position, 1);
        vertex.uv = raster.uvOrigin + (tiled ? point.uv : glm::clamp(point.uv, low, high)) * raster.uvScale;
        vertices.push_back(vertex);
    }
    return first;
}

void DrawList::Extend(const Texture* texture, const Pipeline& pipeline, std::size_t indexCount) {
    const Batch* last = batches.empty() ? nullptr : &batches.back();
    // A varying tint joins a batch of flat ones and makes it smooth, which costs less than a batch of its own.
    const bool continues = last && last->texture == texture && last->pipeline.opaque == pipeline.opaque &&
                           last->pipeline.nearest == pipeline.nearest && last->clip == clips.back();
    if (!continues) batches.push_back({texture, clips.back(), pipeline, std::uint32_t(indices.size()), 0});
    batches.back().pipeline.smooth |= pipeline.smooth;
    batches.back().indexCount += std::uint32_t(indexCount);
}

void DrawList::WarmUp() {
    // Over the middle of the pixel, for a driver that compiles only once something is to be shaded.
    Vertex vertex = Shade({}, {1, 1, 1, 1}, 1);
    // Every texture, as a driver may tell them apart too: the software rasteriser by their wrapping, and by whether
    // their sides are powers of two.
    for (const auto& texture : atlas.Textures()) {
        for (const Pipeline& pipeline : kPipelines) {
            // A batch of its own: a smooth one would otherwise join the flat one before it.
            batches.push_back({texture.get(), clips.back(), pipeline, std::uint32_t(indices.size()), 3});
            const auto first = std::uint32_t(vertices.size());
            for (const Vec2 corner : {Vec2(0, 0), Vec2(2, 0), Vec2(0, 2)}) {
                vertex.position = views.front().toClip * Vec4(corner, 0, 1);
                vertices.push_back(vertex);
            }
            indices.insert(indices.end(), {first, first + 1, first + 2});
        }
    }
}
