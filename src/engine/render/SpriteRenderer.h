// Draws a sprite in its object's X-Y plane, with the pivot at the object's origin and 100 native units to a world unit.
#pragma once

#include "engine/render/Renderable.h"

class SpriteRenderer : public Renderable {
    COMPONENT(SpriteRenderer, Renderable)

public:
    void Draw(DrawList& list, const ViewPoint& view) override;
    void CollectSprites(std::vector<Sprite>& sprites) const override;

    // Width and height in the object's own units, before its scale.
    Vec2 LocalSize() const;
    // The same with the object's scale in the world.
    Vec2 WorldSize() const;

    Sprite sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false, flipY = false;
    Color flashColor{1, 1, 1, 1};
    float flashAmount = 0;  // 0 to 1: how far the flash colour replaces the art's
    bool additive = false;
    Vec2 size{0};             // world units; zero keeps the native size
    bool tiled = false;       // repeats over `size` instead of stretching
    Vec2 tileSize{0};         // world units to one repeat; zero keeps the native size
    Vec2 textureOffset{0};    // in repeats; a sprite with an offset wraps around even when it is not tiled
    bool faceCamera = false;  // ignores the object's rotation
    bool nearest = false;     // see Paint: for tiled ground, which covers the screen
};
