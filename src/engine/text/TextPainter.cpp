/*
 * Draws a layout as one textured quad per glyph. Each picture is made on first use, at one of a
 * few raster sizes, and measured in ems, so that the same picture serves every glyph size that
 * rounds to it. PaintText draws all the edges before the first letter; otherwise a glyph's outline
 * would cover its neighbour.
 */
#include "engine/text/TextPainter.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/core/Loads.h"
#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"

namespace {

// Few sizes keep the atlas small.
constexpr int kRasterSizes[] = {12, 16, 20, 24, 30, 36, 44, 54, 66, 80, 100, 128, 160, 200};
// Glyphs fall between pixels, and a finer picture keeps their edges crisp there.
constexpr float kOversampling = 1.45f;

// Outline and shadow belong to the key, in ems. Each new value of either makes another set of
// pictures, and none is ever removed, so a continuously changing outline keeps adding to them.
struct GlyphKey {
    char32_t character;
    bool bold;
    int pixelSize;
    float outline = 0;
    float shadow = 0;

    auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphPicture {
    Sprite sprite;
    Vec2 min{0}, max{0};  // ems from the pen
};

int RasterSize(float pixels) {
    const auto size = std::ranges::lower_bound(kRasterSizes, pixels * kOversampling, std::less());
    // Takes the next size up: 20 pixels become 29 and use 30. Beyond the largest, 200 is used and
    // the quad stretches it.
    return size == std::end(kRasterSizes) ? size[-1] : *size;
}

GlyphPicture MakePicture(const GlyphKey& key) {
    const float em = key.pixelSize;
    Loads::Note("glyph", fmt::format("U+{:04X} of {} pixels", std::uint32_t(key.character), key.pixelSize));
    // Ems become pixels of this raster size. Letters without an edge go through Grown as well,
    // with zeroes, and get its empty rim.
    const GlyphBitmap bitmap =
        Typeface::Get(key.bold).Rasterise(key.character, key.pixelSize).Grown(key.outline * em, key.shadow * em);
    // A glyph without ink is remembered as a picture without a sprite, so it is not rasterised
    // again, and PaintText passes over it.
    if (bitmap.coverage.empty()) return {};
    return {Sprite::FromCoverage(bitmap.width, bitmap.height, bitmap.coverage),
            Vec2(bitmap.left, bitmap.top - bitmap.height) / em, Vec2(bitmap.left + bitmap.width, bitmap.top) / em};
}

const GlyphPicture& PictureOf(const GlyphKey& key) {
    static std::map<GlyphKey, GlyphPicture> pictures;
    const auto found = pictures.find(key);
    // The right side runs first, so an exception in MakePicture leaves no empty entry behind.
    // References into a std::map survive later insertions.
    return found != pictures.end() ? found->second : pictures[key] = MakePicture(key);
}

}  // namespace

void PaintText(DrawList& list, const TextLayout& layout, const TextPaint& paint, const Mat4& toView,
               float pixelsPerUnit) {
    const auto draw = [&](const PlacedGlyph& glyph, float outline, float shadow, Color color) {
        const GlyphPicture& picture =
            PictureOf({glyph.character, glyph.bold, RasterSize(glyph.size * pixelsPerUnit), outline, shadow});
        if (!picture.sprite) return;
        const Vec2 min = glyph.pen + picture.min * glyph.size;
        const Vec2 max = glyph.pen + picture.max * glyph.size;
        const auto corner = [&](float x, float y) { return Vec3(toView * Vec4(x, y, 0, 1)); };
        list.Quad(picture.sprite,
                  {corner(min.x, min.y), corner(max.x, min.y), corner(max.x, max.y), corner(min.x, max.y)}, {color});
    };

    if (paint.outline > 0 || paint.shadow > 0) {
        Color edge = paint.outlineColor;
        // Letters at half opacity get an edge at a quarter of its own.
        edge.a *= paint.color.a * paint.color.a;  // or it would show through the fading letters
        for (const PlacedGlyph& glyph : layout.glyphs) draw(glyph, paint.outline, paint.shadow, edge);
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        Color color = glyph.color.value_or(paint.color);
        // A tag's colour replaces the text's, but must still fade with it.
        if (glyph.color) color.a *= paint.color.a;
        draw(glyph, 0, 0, color);
    }
}
