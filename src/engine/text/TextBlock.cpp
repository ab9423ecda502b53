/*
 * Joins a styled text to the layout code and the painter. Every layout comes from Refresh, which
 * keeps one result for drawing and one for measuring, so that asking for one does not throw away
 * the other. The outline's width is taken off both sides of the box before wrapping, and Measure,
 * InkLines and OriginIn put it back.
 */
#include "engine/text/TextBlock.h"

#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "engine/text/TextPainter.h"
#include "engine/text/Typeface.h"

Vec2 TextBlock::Measure(float width) const {
    // The infinite height is just part of the cache's key, as an unfitted layout looks at the
    // width alone. An infinite width stays infinite without the rims, so nothing wraps.
    return Refresh(measured, {width, INFINITY}, false).size + Vec2(2 * Rim(), 0);
}

std::vector<Rect> TextBlock::InkLines(const Rect& box) const {
    constexpr float kAscent = 0.74f, kDescent = 0.2f;  // ems
    std::vector<Rect> lines;
    const Vec2 origin = OriginIn(box);
    std::optional<float> baseline;
    for (const PlacedGlyph& glyph : LayoutIn(box.Size()).glyphs) {
        const Vec2 pen = origin + glyph.pen;
        const float right = pen.x + Typeface::Get(glyph.bold).Advance(glyph.character) * glyph.size;
        const Rect ink{pen.x, pen.y - kDescent * glyph.size, right - pen.x, (kAscent + kDescent) * glyph.size};
        // Exact comparison works because the layout gives all glyphs of a line the same pen.y.
        // Spaces leave no glyphs, so a blank line yields no rectangle.
        if (baseline == pen.y) {
            const Vec2 min = glm::min(lines.back().Min(), ink.Min()), max = glm::max(lines.back().Max(), ink.Max());
            lines.back() = {min.x, min.y, max.x - min.x, max.y - min.y};
        } else {
            lines.push_back(ink);
            baseline = pen.y;
        }
    }
    for (Rect& line : lines) line = {line.x - Rim(), line.y - Rim(), line.width + 2 * Rim(), line.height + 2 * Rim()};
    return lines;
}

Vec2 TextBlock::OriginIn(const Rect& box) const {
    const Vec2 point = AlignmentPoint(align);
    // Moves the text inwards by one rim at the sides. With outline 0.1 and size 40 the rim is 4:
    // left-aligned text moves by +4, centred text by 0, right-aligned text by -4.
    return box.Min() + box.Size() * point + Vec2(Rim() * (1 - 2 * point.x), 0);
}

void TextBlock::PaintIn(DrawList& list, const Rect& box, const Mat4& toView, float pixelsPerUnit, Color tint) const {
    if (text.empty() || color.a <= 0) return;
    PaintText(list, LayoutIn(box.Size()), {color * tint, outlineColor, outline, shadow},
              glm::translate(toView, Vec3(OriginIn(box), 0)), pixelsPerUnit);
}

const TextLayout& TextBlock::Refresh(CachedLayout& cache, Vec2 box, bool fitted) const {
    const TextFormat& format = *this;
    box.x -= 2 * Rim();
    // Colours and shadow are not compared, since they move no glyph. A change of outline shows up
    // through box.x. The returned reference holds until the same cache is refreshed with other
    // input.
    if (cache.text != text || cache.format != format || cache.box != box || cache.fitted != fitted) {
        cache = {text, format, box, fitted, fitted ? FitText(text, format, box) : LayOutText(text, format, box.x)};
    }
    return cache.layout;
}
