#include "engine/text/TextBlock.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/text/TextPainter.h"

Vec2 TextBlock::Measure(float width) const {
    return Refresh(measured, {width, INFINITY}, false).size + Vec2(2 * Rim(), 0);
}

Vec2 TextBlock::OriginIn(const Rect& box) const {
    const Vec2 point = AlignmentPoint(align);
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
    if (cache.text != text || cache.format != format || cache.box != box || cache.fitted != fitted) {
        cache = {text, format, box, fitted, fitted ? FitText(text, format, box) : LayOutText(text, format, box.x)};
    }
    return cache.layout;
}
