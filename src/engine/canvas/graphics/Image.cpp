/*
 * Draws a sprite or a plain colour in the object's rectangle. Draw settles the shape and spin and
 * drops what would not show; DrawShape then applies the fill and chooses between a sector, a
 * sliced, a tiled and a plain quad.
 */
#include "engine/canvas/graphics/Image.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/graphics/Shapes.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Image,
                   FIELDS(sprite, color, flash, additive, nearest, mode, fill, fillAmount, uvRect, spin, takesTouches));

void Image::Draw(DrawList& list, const WidgetState& state) const {
    const Sprite& shown = state.face ? *state.face : sprite;
    Rect rect = GetRect().LocalRect();
    if (color.a <= 0 || fillAmount <= 0 || rect.width <= 0 || rect.height <= 0) return;
    if (!shown && mode != Mode::stretch) return;
    if (mode == Mode::fit) {
        const Vec2 ratio = rect.Size() / shown.Size();
        // The smaller ratio fits both ways: a 50 by 50 sprite in 200 by 100 has ratios 4 and 2 and
        // is drawn 100 by 100.
        rect = Rect::Around(rect.Center(), shown.Size() * std::min(ratio.x, ratio.y));
    }
    Mat4 toScreen = state.toScreen;
    if (spin != 0) {
        // The remainder is taken before narrowing to float, which keeps the turn smooth after a
        // long run.
        const auto degrees = static_cast<float>(std::fmod(spin * Time::Unscaled(), 360));
        toScreen = glm::rotate(glm::translate(toScreen, Vec3(rect.Center(), 0)), glm::radians(degrees), kForward);
        // The matrix now has its origin at the old centre, so the rectangle is centred on zero.
        rect = Rect::Around(Vec2(0), rect.Size());
    }
    if (!TransformedBounds(toScreen, rect).Overlaps(state.clip)) return;
    DrawShape(list, shown, toScreen, rect, {color * state.tint, flash, additive, nearest});
}

void Image::DrawShape(DrawList& list, const Sprite& shown, const Mat4& toScreen, Rect rect, const Paint& paint) const {
    const float amount = Clamp01(fillAmount);
    if (fill == Fill::radial && amount < 1) return DrawSector(list, shown, toScreen, rect, paint, amount);

    Rect uv = uvRect;
    if (mode == Mode::cover) {
        const Vec2 ratio = rect.Size() / shown.Size();
        // The larger ratio fills both ways: a 50 by 50 sprite in 200 by 100 shows its full width
        // and the middle half of its height.
        uv = Rect::Around(Vec2(0.5f), ratio / std::max(ratio.x, ratio.y));
    }
    // Cutting both rectangles alike uncovers the picture instead of squeezing it.
    for (Rect* filled : {&rect, &uv}) (fill == Fill::vertical ? filled->height : filled->width) *= amount;

    if (mode == Mode::stretch && !shown.Border().IsEmpty()) return DrawSliced(list, shown, toScreen, rect, paint);
    const QuadCorners corners = Corners(toScreen, rect.Min(), rect.Max());
    if (mode == Mode::tile) return list.TiledQuad(shown, corners, paint, uv.Min(), uv.Max());
    list.Quad(shown, corners, paint, uv.Min(), uv.Max());
}
