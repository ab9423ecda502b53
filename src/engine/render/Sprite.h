// A picture that can be drawn: a piece of SVG art, a decoded image or a glyph. It is a cheap, nullable value; its
// pixels are made and put into the atlas only when it is first drawn or preloaded. In data it is written as its path
// under Resources/Art: `Kit/Button`, or `Ships/Ship00#wingL` for one part of an actor.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

class DataNode;
struct Bitmap;
struct SpriteSource;
template <class T>
struct Reader;

// The fixed rim of a sliced image, in native units.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return left + top + right + bottom == 0; }
};

class Sprite {
public:
    // Native units to one world unit.
    static constexpr float kPixelsPerUnit = 100;

    Sprite() = default;

    // The art of that path; null when there is none. A broken file throws.
    static Sprite Find(std::string_view path);
    // As Find, but missing art throws too.
    static Sprite Load(std::string_view path);
    // From the bytes of a PNG, JPEG or SVG file; null when they are none of these or the picture is absurdly large.
    static Sprite Decode(std::string_view bytes);
    // From rows of straight-alpha RGBA bytes, top row first.
    static Sprite FromPixels(int width, int height, std::span<const std::uint8_t> rgba);
    // From pixels that have been decoded already; null for an empty bitmap.
    static Sprite FromBitmap(Bitmap pixels);
    // White, with one byte of alpha for each pixel, top row first: a glyph. It shares the atlas with the art.
    static Sprite FromCoverage(int width, int height, std::span<const std::uint8_t> alpha);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    // The art path; empty for other sprites.
    const std::string& Name() const;
    // In native units; zero for a null sprite. A part of an actor has the size of the whole picture.
    Vec2 Size() const;
    // The origin as a fraction of the size, from the bottom left.
    Vec2 Pivot() const;
    SpriteBorder Border() const;

    // For the atlas.
    SpriteSource* Source() const { return source.get(); }

private:
    explicit Sprite(std::shared_ptr<SpriteSource> source) : source(std::move(source)) {}

    std::shared_ptr<SpriteSource> source;
};

template <>
struct Reader<Sprite> {
    static void Read(const DataNode& node, Sprite& sprite);
};
