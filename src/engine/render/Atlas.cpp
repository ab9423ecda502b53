#include "engine/render/Atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Loads.h"
#include "engine/render/gl/Texture.h"

namespace {

constexpr Vec2 kCanvasSize{1080, 1920};
// One page holds a battle's art at 540x960, so that the world is drawn in a few calls.
constexpr int kPageWidth = 2048, kPageHeight = 3072;
// What is left over at that size needs much less.
constexpr float kLaterPageHeight = 1024;
constexpr int kLargestSide = 4096;
constexpr int kShelfStep = 4;
constexpr int kLargestSharedArea = 400 * 400;
constexpr int kWhiteSide = 4;
// Three pages and a few backdrops at 540x960; it grows with the screen's area.
constexpr float kBudgetBytes = 48 << 20;
// A raster serves from a little magnified to about halved, beyond which linear filtering starts to skip pixels.
constexpr float kCoarsestFit = 0.8f, kFinestFit = 1.9f;
// Frames for which a preloaded raster of the wrong size will do.
constexpr int kMakeshiftFrames = 45;
// A window being dragged to a new size keeps its art until the scale is this far off.
constexpr float kResizeTolerance = 0.1f;

// How many times 540x960 a screen of that canvas scale is; at least once.
float ScreenAreas(float canvasScale) { return std::max(1.0f, 4 * canvasScale * canvasScale); }

// Half octaves from the canvas's own resolution upwards and whole ones below, so a growing sprite needs few rasters.
float StepAtLeast(float multiple) {
    const float octaves = std::clamp(std::log2(multiple * 0.9f), -3.0f, 2.0f);
    return std::exp2(octaves < 0 ? std::ceil(octaves) : std::ceil(octaves * 2) / 2);
}

float LimitScale(const SpriteSource& sprite, float scale) {
    if (sprite.kind == SpriteSource::Kind::Glyph) return 1;
    if (sprite.kind == SpriteSource::Kind::Photo) scale = std::min(scale, 1.0f);
    return std::min(scale, kLargestSide / std::max(sprite.size.x, sprite.size.y));
}

// A bitmap's rows run downwards and a sprite's texture coordinates upwards.
void MapOnto(Raster& raster, const Texture& texture, Vec2 topLeft, Vec2 size) {
    const Vec2 textureSize(texture.Width(), texture.Height());
    raster.texture = &texture;
    raster.uvOrigin = (topLeft + Vec2(0, size.y)) / textureSize;
    raster.uvScale = Vec2(size.x, -size.y) / textureSize;
}

}  // namespace

struct Atlas::Page {
    struct Shelf {
        int top, height, used;
    };

    std::optional<Spot> Allocate(int width, int height) {
        const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
        Shelf* best = nullptr;
        for (Shelf& shelf : shelves) {
            const bool fits = shelf.height >= height && shelf.used + width <= kPageWidth;
            if (fits && (!best || shelf.height < best->height)) best = &shelf;
        }
        const bool wasteful = !best || best->height > shelfHeight * 3 / 2;
        if (wasteful && used + shelfHeight <= texture->Height()) {
            best = &shelves.emplace_back(Shelf{used, shelfHeight, 0});
            used += shelfHeight;
        }
        if (!best) return std::nullopt;
        best->used += width;
        return Spot{texture, best->used - width, best->top};
    }

    Texture* texture = nullptr;
    Raster white;
    std::vector<Shelf> shelves;
    int used = 0;
};

Atlas::Atlas() { Clear(); }

Atlas::~Atlas() = default;

void Atlas::BeginFrame(Vec2 screenSize) {
    ++frame;
    if (firstFrameByteSize == 0) firstFrameByteSize = byteSize;
    const float scale = std::min(screenSize.x / kCanvasSize.x, screenSize.y / kCanvasSize.y);
    const float budget = kBudgetBytes * ScreenAreas(scale);
    const bool overBudget = float(byteSize) > std::max(budget, float(firstFrameByteSize) + budget / 2);
    if (!overBudget && std::abs(scale - canvasScale) <= kResizeTolerance * scale) return;
    canvasScale = scale;
    Clear();
}

void Atlas::Clear() {
    static std::uint64_t lastGeneration = 0;
    generation = ++lastGeneration;
    // The driver frees a texture late, so a new first page would for a while be held beside the old one.
    Texture* kept = pages.empty() ? nullptr : pages.front()->texture;
    pages.clear();
    std::erase_if(textures, [&](const auto& texture) { return texture.get() != kept; });
    byteSize = kept ? kept->ByteSize() : 0;
    firstFrameByteSize = 0;
    if (kept) StartPage(*kept);
}

const Raster& Atlas::ForScale(SpriteSource& sprite, float scale, bool tiled) {
    // A sliced image is stretched only where it is plain, and its rim keeps the canvas's scale.
    if (!sprite.border.IsEmpty() || !(scale > 0)) scale = canvasScale;
    if (const Raster* raster = FindNear(sprite, LimitScale(sprite, scale), tiled)) return *raster;
    if (const Raster* raster = FindMakeshift(sprite, tiled)) return *raster;
    const float step = LimitScale(sprite, canvasScale * StepAtLeast(scale / canvasScale));
    const auto same = std::ranges::find_if(
        sprite.rasters, [&](const Raster& raster) { return raster.scale == step && raster.tiled == tiled; });
    return same != sprite.rasters.end() ? *same : Add(sprite, step, tiled);
}

const Raster& Atlas::ForDensity(SpriteSource& sprite, float density, bool tiled) {
    const float scale = LimitScale(sprite, canvasScale * density * sprite.density);
    const Raster* raster = FindNear(sprite, scale, tiled);
    return raster ? *raster : Add(sprite, scale, tiled);
}

const Raster& Atlas::White(const Texture* preferred) {
    for (const auto& page : pages)
        if (page->texture == preferred) return page->white;
    return pages.empty() ? AddPage().white : pages.front()->white;
}

const Raster* Atlas::FindNear(SpriteSource& sprite, float scale, bool tiled) {
    if (sprite.atlasGeneration != generation) {
        sprite.rasters.clear();
        sprite.atlasGeneration = generation;
    }
    const auto misfit = [&](const Raster& raster) { return std::max(raster.scale / scale, scale / raster.scale); };
    Raster* best = nullptr;
    for (Raster& raster : sprite.rasters) {
        const bool fits =
            raster.tiled == tiled && raster.scale >= scale * kCoarsestFit && raster.scale <= scale * kFinestFit;
        if (fits && (!best || misfit(raster) < misfit(*best))) best = &raster;
    }
    if (best && preloading) best->preloaded = true;
    return best;
}

const Raster* Atlas::FindMakeshift(SpriteSource& sprite, bool tiled) {
    if (preloading) return nullptr;
    if (std::exchange(sprite.lastMisfit, frame) < frame - 1) sprite.firstMisfit = frame;
    if (frame - sprite.firstMisfit >= kMakeshiftFrames) return nullptr;
    const Raster* finest = nullptr;
    for (const Raster& raster : sprite.rasters) {
        if (raster.preloaded && raster.tiled == tiled && (!finest || raster.scale > finest->scale)) finest = &raster;
    }
    return finest;
}

const Raster& Atlas::Add(SpriteSource& sprite, float scale, bool tiled) {
    using Kind = SpriteSource::Kind;
    const Vec2 wanted = glm::max(glm::round(sprite.size * scale), Vec2(1));
    Loads::Note("picture", fmt::format("{} {}x{}", sprite.name, wanted.x, wanted.y));
    const Bitmap bitmap = sprite.paint(int(wanted.x), int(wanted.y));
    const Vec2 size(bitmap.width, bitmap.height);

    Raster& raster = sprite.rasters.emplace_back(Raster{.scale = scale, .tiled = tiled, .preloaded = preloading});
    const PixelRect whole{0, 0, bitmap.width, bitmap.height};
    const PixelRect ink = bitmap.InkBounds();
    raster.inkMin = Vec2(ink.x, bitmap.height - ink.y - ink.height) / size;
    raster.inkMax = Vec2(ink.x + ink.width, bitmap.height - ink.y) / size;
    if (!tiled) raster.cornerCuts = bitmap.CornerCuts(ink);
    // A part fills little of its actor's picture, so only its ink is stored.
    const PixelRect kept = sprite.kind == Kind::DrawingPart && ink.width > 0 ? ink : whole;

    if (tiled || kept.width * kept.height > kLargestSharedArea || std::max(kept.width, kept.height) > kPageWidth - 2) {
        Texture* texture = AddTexture(bitmap.width, bitmap.height, tiled);
        texture->Upload(0, 0, bitmap);
        raster.opaque = bitmap.IsOpaque();
        MapOnto(raster, *texture, {0, 0}, size);
        return raster;
    }
    const Bitmap rimmed = bitmap.CopyWithRim(kept, sprite.kind != Kind::Glyph);
    const Spot spot = Allocate(rimmed.width, rimmed.height);
    spot.texture->Upload(spot.x, spot.y, rimmed);
    MapOnto(raster, *spot.texture, Vec2(spot.x + 1 - kept.x, spot.y + 1 - kept.y), size);
    return raster;
}

Atlas::Spot Atlas::Allocate(int width, int height) {
    for (const auto& page : pages)
        if (const std::optional<Spot> spot = page->Allocate(width, height)) return *spot;
    Page& page = AddPage();
    if (const std::optional<Spot> spot = page.Allocate(width, height)) return *spot;
    return {AddTexture(width, height, false), 0, 0};
}

Atlas::Page& Atlas::AddPage() {
    const int height =
        pages.empty() ? kPageHeight : std::min(kPageHeight, int(kLaterPageHeight * ScreenAreas(canvasScale)));
    return StartPage(*AddTexture(kPageWidth, height, false));
}

Atlas::Page& Atlas::StartPage(Texture& texture) {
    Page& page = *pages.emplace_back(std::make_unique<Page>());
    page.texture = &texture;
    Bitmap white(kWhiteSide, kWhiteSide);
    std::ranges::fill(white.bytes, 255);
    const Spot spot = page.Allocate(kWhiteSide, kWhiteSide).value();
    page.texture->Upload(spot.x, spot.y, white);
    MapOnto(page.white, *page.texture, Vec2(spot.x, spot.y) + kWhiteSide / 2.0f, Vec2(0));
    return page;
}

Texture* Atlas::AddTexture(int width, int height, bool repeats) {
    Texture* texture = textures.emplace_back(std::make_unique<Texture>(width, height, repeats)).get();
    byteSize += texture->ByteSize();
    return texture;
}
