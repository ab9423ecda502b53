// What a Sprite shares between its copies: its measures, a way to get its pixels, and where the atlas has put them.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/art/Bitmap.h"

class Texture;

// A sprite's pixels at one resolution, on the GPU.
struct Raster {
    const Texture* texture = nullptr;
    Vec2 uvOrigin{0}, uvScale{0};       // from the sprite's texture coordinates to the texture's
    Vec2 inkMin{0}, inkMax{1};          // outside these texture coordinates the sprite is transparent
    std::array<float, 4> cornerCuts{};  // and within their corners, as Bitmap::CornerCuts
    float scale = 1;                    // pixels to a native unit
    bool opaque = false;
    bool tiled = false;
    bool preloaded = false;
};

struct SpriteSource {
    enum class Kind { Drawing, DrawingPart, Photo, Glyph };

    Kind kind = Kind::Drawing;
    std::string name;
    Vec2 size{0};
    Vec2 pivot{0.5f};
    SpriteBorder border;
    float density = 1;
    // Drawings come at exactly the size asked for, photos at no less than half of it, glyphs as they are.
    std::function<Bitmap(int width, int height)> paint;

    std::list<Raster> rasters;
    std::int64_t firstMisfit = 0, lastMisfit = 0;  // the latest run of frames in which none of them fitted
    std::uint64_t atlasGeneration = 0;             // the rasters are stale once the atlas has moved on
};
