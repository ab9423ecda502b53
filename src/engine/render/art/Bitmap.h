// Pixels in memory on their way to or from the GPU: rows of premultiplied RGBA bytes, top row first.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;  // from the top left
};

struct PixelSize {
    int width = 0, height = 0;
};

struct Bitmap {
    static constexpr int kChannels = 4;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), bytes(std::size_t(width) * height * kChannels) {}

    static Bitmap FromStraightAlpha(int width, int height, std::span<const std::uint8_t> rgba);
    static Bitmap FromCoverage(int width, int height, std::span<const std::uint8_t> alpha);
    // A PNG or JPEG file's bytes, which may come from anywhere: nothing when they are broken or absurdly large.
    static std::optional<Bitmap> Decode(std::string_view file);
    // The size that a PNG or JPEG file's header states, read without decoding anything; nothing for other bytes. The
    // decoders read the same header, so Decode gives a picture of this size or none.
    static std::optional<PixelSize> StatedSize(std::string_view file);
    // Plain SVG text at the size that its root states.
    static std::optional<Bitmap> DecodeSvg(std::string_view text);

    std::uint8_t* At(int x, int y) { return &bytes[(std::size_t(y) * width + x) * kChannels]; }
    const std::uint8_t* At(int x, int y) const { return &bytes[(std::size_t(y) * width + x) * kChannels]; }

    // What is not transparent and one pixel around it, for filtering; empty for a blank picture.
    PixelRect InkBounds() const;
    // How far a straight cut across each corner of that area may reach and leave out only transparent pixels and the
    // rim of one around them: the sum of the fractions of the two sides that it takes off. Bottom left, bottom right,
    // top right and top left, the bottom being the area's last row.
    std::array<float, 4> CornerCuts(const PixelRect& area) const;
    bool IsOpaque() const;
    // That area with a rim of one pixel, which is transparent or repeats the area's edge.
    Bitmap CopyWithRim(const PixelRect& area, bool repeatEdge) const;
    Bitmap Halved() const;
    // A picture of the screen has no use for its alpha.
    std::string EncodePng(bool withAlpha = false) const;

    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;
};
