/*
 * Converts between the straight alpha of image files and the premultiplied alpha that a Bitmap
 * holds, and measures, halves and copies such pixels. Decode reads the size out of the file's
 * header and checks it before the decoder runs; Adopt then brings the surface to RGBA bytes and
 * FromStraightAlpha premultiplies them. EncodePng goes the other way.
 */
#include "engine/render/art/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kLargestDecodedSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
struct StreamCloser {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Stream = std::unique_ptr<SDL_RWops, StreamCloser>;

// The stream reads the caller's bytes in place, so they must outlive it.
Stream ReadFrom(std::string_view bytes) { return Stream(SDL_RWFromConstMem(bytes.data(), int(bytes.size()))); }

// Takes ownership of the surface. Null, from a failed load or a failed conversion, becomes an
// empty result.
std::optional<Bitmap> Adopt(SDL_Surface* loaded) {
    Surface surface(loaded, SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    // FromStraightAlpha takes the rows as packed, so the pitch has to be four times the width.
    return Bitmap::FromStraightAlpha(surface->w, surface->h, {pixels, std::size_t(surface->pitch) * surface->h});
}

// Stops at the end of the file, so a short file gives a value made of fewer bytes and no read
// beyond it. The bytes 1 and 2 give 258.
std::uint32_t BigEndian(std::string_view file, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + length && i < file.size(); ++i) value = value << 8 | std::uint8_t(file[i]);
    return value;
}

// The header is the first chunk, as the decoder insists.
std::optional<PixelSize> StatedPngSize(std::string_view file) {
    const std::uint32_t width = BigEndian(file, 16, 4), height = BigEndian(file, 20, 4);
    // The upper bound keeps the casts below from turning negative.
    if (file.size() < 24 || file.substr(12, 4) != "IHDR" || std::max(width, height) > INT32_MAX) return std::nullopt;
    return PixelSize{int(width), int(height)};
}

// Walks the markers as the decoder does, up to the frame's start. Bytes between markers, or a scan before the frame,
// stop the walk.
std::optional<PixelSize> StatedJpegSize(std::string_view file) {
    // Starts after the two bytes of the file's signature. Each step moves on by at least one byte,
    // so the walk ends on any input.
    for (std::size_t at = 2; at + 1 < file.size() && BigEndian(file, at, 1) == 0xFF;) {
        const std::uint32_t marker = BigEndian(file, at + 1, 1);
        const bool isFill = marker == 0xFF, standsAlone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
        if (marker == 0xD9 || marker == 0xDA) break;
        // The frame header holds the height at offset 5 and then the width at offset 7, two bytes
        // each, hence the nine bytes needed.
        if (marker >= 0xC0 && marker <= 0xC2) {
            if (file.size() < at + 9) break;
            return PixelSize{int(BigEndian(file, at + 7, 2)), int(BigEndian(file, at + 5, 2))};
        }
        // A segment's length counts its own two bytes but not the marker's: a segment at 2 with
        // length 16 is followed by one at 20. Markers that stand alone have no length to read.
        at += isFill ? 1 : standsAlone ? 2 : 2 + BigEndian(file, at + 2, 2);
    }
    return std::nullopt;
}

}  // namespace

Bitmap Bitmap::FromStraightAlpha(int width, int height, std::span<const std::uint8_t> rgba) {
    Bitmap bitmap(width, height);
    // Surplus bytes are allowed and ignored.
    if (rgba.size() < bitmap.bytes.size()) throw std::invalid_argument("too few pixels for the bitmap's size");
    const std::uint8_t* from = rgba.data();
    std::uint8_t* to = bitmap.bytes.data();
    for (std::size_t i = 0, end = bitmap.bytes.size(); i < end; i += kChannels) {
        const unsigned alpha = from[i + 3];
        // The colour of a fully transparent pixel is not carried over.
        if (alpha == 0) continue;
        // Adding 127 rounds to the nearest: 3 at alpha 128 gives 511 / 255 = 2, where plain
        // division would give 1.
        for (int channel = 0; channel < 3; ++channel) to[i + channel] = (from[i + channel] * alpha + 127) / 255;
        to[i + 3] = alpha;
    }
    return bitmap;
}

Bitmap Bitmap::FromCoverage(int width, int height, std::span<const std::uint8_t> alpha) {
    Bitmap bitmap(width, height);
    if (alpha.size() * kChannels < bitmap.bytes.size())
        throw std::invalid_argument("too few pixels for the bitmap's size");
    // All four channels get the coverage, which is white once premultiplied: 128 becomes 128, 128,
    // 128, 128.
    for (std::size_t i = 0; i < bitmap.bytes.size(); ++i) bitmap.bytes[i] = alpha[i / kChannels];
    return bitmap;
}

std::optional<PixelSize> Bitmap::StatedSize(std::string_view file) {
    if (file.starts_with("\x89PNG\r\n\x1A\n")) return StatedPngSize(file);
    if (file.starts_with("\xFF\xD8")) return StatedJpegSize(file);
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
    const std::optional<PixelSize> size = StatedSize(file);
    if (!size || std::min(size->width, size->height) < 1 || std::max(size->width, size->height) > kLargestDecodedSide)
        return std::nullopt;
    const Stream stream = ReadFrom(file);
    std::optional<Bitmap> picture =
        Adopt(file[0] == '\x89' ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    // The limit was checked against the stated size, so a picture that decodes to another size is
    // refused.
    if (picture && (picture->width != size->width || picture->height != size->height)) return std::nullopt;
    return picture;
}

std::optional<Bitmap> Bitmap::DecodeSvg(std::string_view text) { return Adopt(IMG_LoadSVG_RW(ReadFrom(text).get())); }

PixelRect Bitmap::InkBounds() const {
    // The bounds start inside out; if no pixel has any alpha, right is still -1 and the result is
    // an empty rectangle.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = At(0, y);
        for (int x = 0; x < width; ++x) {
            if (row[x * kChannels + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    // Widens the box by one pixel on each side, within the bitmap. A single inked pixel at 5, 5 of
    // a 10 by 10 bitmap gives x 4, y 4 and size 3 by 3.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

// For each corner, in the order bottom left, bottom right, top right, top left, finds how far a
// slanted cut can reach in before it meets ink. A cut is the sum of the distances along both
// sides, as fractions of them. In a 10 by 10 area with ink only at 4, 4 the top left cut is 0.3 +
// 0.3 = 0.6. An area without ink keeps 1 everywhere.
std::array<float, 4> Bitmap::CornerCuts(const PixelRect& area) const {
    std::array<float, 4> cuts{1, 1, 1, 1};
    const auto width = float(area.width), height = float(area.height);
    for (int y = area.y; y < area.y + area.height; ++y) {
        const std::uint8_t* row = At(0, y);
        int first = area.x, last = area.x + area.width - 1;
        while (first <= last && row[first * kChannels + 3] == 0) ++first;
        // A row without ink limits nothing. Past this line the row has an inked pixel, which is
        // what stops the search from the right.
        if (first > last) continue;
        while (row[last * kChannels + 3] == 0) --last;
        // Counts from one pixel outside the ink, to leave a margin; ink on the very edge therefore
        // gives a negative distance, which the clamp below turns to 0.
        const float left = float(first - 1 - area.x) / width, right = float(area.x + area.width - last - 2) / width;
        const float top = float(y - 1 - area.y) / height, bottom = float(area.y + area.height - y - 2) / height;
        cuts = {std::min(cuts[0], left + bottom), std::min(cuts[1], right + bottom), std::min(cuts[2], right + top),
                std::min(cuts[3], left + top)};
    }
    for (float& cut : cuts) cut = std::clamp(cut, 0.0f, 1.0f);
    return cuts;
}

bool Bitmap::IsOpaque() const {
    for (std::size_t i = 3; i < bytes.size(); i += kChannels)
        if (bytes[i] != 255) return false;
    return true;
}

Bitmap Bitmap::CopyWithRim(const PixelRect& area, bool repeatEdge) const {
    Bitmap copy(area.width + 2, area.height + 2);
    for (int y = -1; y <= area.height; ++y) {
        // Rows -1 and height are the rim, and clamping maps them to the nearest row of the area.
        const int row = std::clamp(y, 0, area.height - 1);
        if (row != y && !repeatEdge) continue;
        std::memcpy(copy.At(1, y + 1), At(area.x, area.y + row), std::size_t(area.width) * kChannels);
        if (!repeatEdge) continue;
        // Reads the row just copied, so on the rim's own rows this fills the corners too.
        std::memcpy(copy.At(0, y + 1), copy.At(1, y + 1), kChannels);
        std::memcpy(copy.At(area.width + 1, y + 1), copy.At(area.width, y + 1), kChannels);
    }
    return copy;
}

Bitmap Bitmap::Halved() const {
    // Odd sizes round up: a width of 5 becomes 3, and the last column is averaged with itself.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const int x1 = std::min(2 * x + 1, width - 1), y1 = std::min(2 * y + 1, height - 1);
            // Premultiplied values can be averaged directly, as transparent pixels add no colour.
            // The 2 rounds to the nearest.
            for (int c = 0; c < kChannels; ++c)
                half.At(x, y)[c] = (At(2 * x, 2 * y)[c] + At(x1, 2 * y)[c] + At(2 * x, y1)[c] + At(x1, y1)[c] + 2) / 4;
        }
    }
    return half;
}

std::string Bitmap::EncodePng(bool withAlpha) const {
    std::vector<std::uint8_t> straight = bytes;
    for (std::size_t i = 0; i < straight.size(); i += kChannels) {
        std::uint8_t& alpha = straight[i + 3];
        // The colours stay premultiplied here, which looks like the picture laid over black.
        if (!withAlpha) alpha = 255;
        if (alpha == 0 || alpha == 255) continue;
        // Undoes the premultiplying: 100 at alpha 128 gives 199. The cap catches a channel that is
        // larger than its alpha.
        for (std::size_t at = i; at < i + 3; ++at) straight[at] = std::min(straight[at] * 255 / alpha, 255);
    }
    // The surface borrows the vector's memory, so the vector must live until the encoding is done.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 8 * kChannels,
                                                             width * kChannels, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Room for a picture that does not compress at all.
    std::string file(bytes.size() + bytes.size() / 8 + height + 1024, '\0');
    const Stream stream(SDL_RWFromMem(file.data(), int(file.size())));
    // The 0 leaves the stream open, because its position is still needed to cut the buffer to the
    // bytes written.
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw std::runtime_error(std::string("cannot encode a PNG: ") + SDL_GetError());
    file.resize(SDL_RWtell(stream.get()));
    return file;
}
