/*
 * Measures and rasterises glyphs with SDL_ttf. For each weight there is one Typeface, with a
 * primary face and a fallback that is opened when the primary first lacks a character. Advances
 * are measured once at a large size and kept in ems, while bitmaps are made at the size asked for;
 * both resize the same font, so each use goes through AtSize first. Grown then thickens a bitmap
 * into the shape drawn behind a letter as its outline and shadow.
 */
#include "engine/text/Typeface.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype";
constexpr int kMeasuringSize = 1000;  // pixels; large enough that rounding does not show

// SDL_ttf counts its initialisations, so every Face can hold one of its own.
struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
};

}  // namespace

class Typeface::Face {
public:
    explicit Face(const char* file) {
        const std::string path = fmt::format("{}/{}", kFontFolder, file);
        font.reset(TTF_OpenFont(path.c_str(), size));
        if (!font) throw std::runtime_error(fmt::format("Cannot open the font {}: {}", path, TTF_GetError()));
        // Without hinting, advances grow in proportion to the size, so those measured at
        // kMeasuringSize hold for every other.
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    }

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(font.get(), character); }

    // The font keeps this size only until the next call on the same face, so use the pointer at
    // once.
    TTF_Font* AtSize(int pixelSize) {
        if (size != pixelSize) TTF_SetFontSize(font.get(), size = pixelSize);
        return font.get();
    }

private:
    // Must stay above the font: members are destroyed in reverse order, and the font has to be
    // closed before TTF_Quit.
    FontLibrary library;
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, TTF_CloseFont};
    int size = kMeasuringSize;
};

Typeface& Typeface::Get(bool bold) {
    // The first call opens both weights, whichever is asked for, and throws if either file cannot
    // be opened.
    static Typeface regularFace(false);
    static Typeface boldFace(true);
    return bold ? boldFace : regularFace;
}

Typeface::Typeface(bool bold)
    : bold(bold), primary(std::make_unique<Face>(bold ? "play/Play-Bold.ttf" : "play/Play-Regular.ttf")) {}

// Stands below Face because the unique_ptr needs the complete type to delete it.
Typeface::~Typeface() = default;

Typeface::Face& Typeface::FaceFor(char32_t character) {
    if (primary->Has(character)) return *primary;
    if (!fallback) fallback = std::make_unique<Face>(bold ? "dejavu/DejaVuSans-Bold.ttf" : "dejavu/DejaVuSans.ttf");
    // Returned without asking whether it has the character either.
    return *fallback;
}

float Typeface::Advance(char32_t character) {
    auto [entry, added] = advances.try_emplace(character);
    if (added) {
        int advance = 0;
        TTF_GlyphMetrics32(FaceFor(character).AtSize(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr,
                           &advance);
        // An advance of 560 pixels is stored as 0.56 ems, which makes 22.4 units at size 40. If
        // the metrics call fails, the 0 is kept.
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

GlyphBitmap Typeface::Rasterise(char32_t character, int pixelSize) {
    TTF_Font* font = FaceFor(character).AtSize(pixelSize);
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // The surface is a whole line high and its palette index is the coverage. Only the inked part is kept.
    const auto pixel = [&](int x, int y) {
        // Rows are pitch bytes apart, which can be more than the width.
        return static_cast<std::uint8_t*>(surface->pixels)[y * surface->pitch + x];
    };
    // Starts inside out, so that a surface without ink ends with left >= right. The right and
    // bottom bounds are exclusive.
    int left = surface->w, right = 0, top = surface->h, bottom = 0;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (!pixel(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (left >= right) return {};

    // Gives the position relative to the pen, with top counted upwards from the baseline. SDL_ttf
    // shifts a glyph that reaches left of the pen into the surface, so column 0 stands for
    // min(minX, 0). With an ascent of 30 and the first ink in row 8, top is 22.
    GlyphBitmap bitmap{right - left, bottom - top, left + std::min(minX, 0),
                       std::max(TTF_FontAscent(font), maxY) - top};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) bitmap.coverage.push_back(pixel(x, y));
    }
    return bitmap;
}

GlyphBitmap GlyphBitmap::Grown(float radius, float drop) const {
    if (coverage.empty()) return {};
    // A radius of 2.3 gives a margin of 4 and a brush 9 wide; a drop of 1.5 makes it 11 high.
    const int margin = static_cast<int>(std::ceil(radius)) + 1;  // an empty rim lets the filter fade the edge out
    const int brushWidth = 2 * margin + 1;
    const int brushHeight = brushWidth + static_cast<int>(std::ceil(drop));
    // How far inside a capsule each pixel of the brush lies, in coverage steps.
    std::vector<int> brush;
    for (int y = -margin; y < brushHeight - margin; ++y) {
        // The distance to the nearest point of a vertical line from 0 down to drop. Rows along
        // that line count as 0, which stretches the round brush downwards.
        const float dy = y - std::clamp<float>(y, 0, drop);
        // For a full pixel and radius 3, a distance of 3 adds 0 and leaves 255, 3.5 leaves 127,
        // and 4 leaves nothing: the edge fades over one pixel.
        for (int x = -margin; x <= margin; ++x) brush.push_back(std::lround(255 * (radius - std::hypot(x, dy))));
    }

    // The margin moves the left edge out and the top edge up, so the grown shape still lines up
    // with the letter at the same pen.
    GlyphBitmap grown{width + brushWidth - 1, height + brushHeight - 1, left - margin, top + margin};
    grown.coverage.resize(grown.width * grown.height);
    const auto at = [&](int x, int y) -> int {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : coverage[y * width + x];
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!at(x, y)) continue;
            if (std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == 255) {
                grown.coverage[(y + margin) * grown.width + x + margin] = 255;  // only the rim needs the brush
                continue;
            }
            for (int row = 0; row < brushHeight; ++row) {
                for (int column = 0; column < brushWidth; ++column) {
                    std::uint8_t& target = grown.coverage[(y + row) * grown.width + x + column];
                    // Using the present value as the lower bound keeps the larger of the two, so
                    // overlapping brushes never darken each other and their order does not matter.
                    target = std::clamp<int>(at(x, y) + brush[row * brushWidth + column], target, 255);
                }
            }
        }
    }
    return grown;
}
