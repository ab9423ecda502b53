// Where sprites' pixels live on the GPU. A sprite is rasterised when first asked for, at one of a few steps of
// resolution, onto a shared page; large and tiled ones get a texture of their own. Nothing is freed singly: when the
// textures outgrow their budget all are dropped, and what is still in use comes back as it is drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/art/SpriteSource.h"

class Atlas {
public:
    Atlas();
    ~Atlas();

    // Between frames: follows the screen's size and keeps to the budget.
    void BeginFrame(Vec2 screenSize);
    void Clear();
    // What is rasterised meanwhile is at its resting size, and serves too while an animation passes through others.
    void SetPreloading(bool value) { preloading = value; }

    // Sharp when drawn at that many screen pixels to a native unit.
    const Raster& ForScale(SpriteSource& sprite, float scale, bool tiled);
    // At a multiple of the canvas's resolution, whatever size it is drawn at.
    const Raster& ForDensity(SpriteSource& sprite, float density, bool tiled);
    // Plain white, on the given texture if that is a shared page.
    const Raster& White(const Texture* preferred);

    std::size_t ByteSize() const { return byteSize; }
    // All that it holds now: the shared pages and the textures of their own.
    std::span<const std::unique_ptr<Texture>> Textures() const { return textures; }

private:
    struct Page;
    struct Spot {
        Texture* texture;
        int x, y;
    };

    const Raster* FindNear(SpriteSource& sprite, float scale, bool tiled);
    const Raster* FindMakeshift(SpriteSource& sprite, bool tiled);
    const Raster& Add(SpriteSource& sprite, float scale, bool tiled);
    Spot Allocate(int width, int height);
    Page& AddPage();
    Page& StartPage(Texture& texture);
    Texture* AddTexture(int width, int height, bool repeats);

    std::vector<std::unique_ptr<Texture>> textures;
    std::vector<std::unique_ptr<Page>> pages;
    float canvasScale = 0;  // screen pixels to a canvas unit
    bool preloading = false;
    std::int64_t frame = 0;
    std::uint64_t generation = 0;
    std::size_t byteSize = 0;
    std::size_t firstFrameByteSize = 0;  // what was needed straight after the last clearing
};
