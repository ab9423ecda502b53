/*
 * Draws a text block inside its widget's rectangle and reports the size it needs. The caret is
 * drawn after the text, from a layout made for the same box, so the two line up.
 */
#include "engine/canvas/graphics/Text.h"

#include "engine/canvas/graphics/Shapes.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Text, FIELDS(TEXT_BLOCK_FIELDS));

namespace {

constexpr Rect kCaret{0.04f, -0.15f, 0.08f, 0.95f};  // ems from the pen

}  // namespace

void Text::Draw(DrawList& list, const WidgetState& state) const {
    const Rect box = GetRect().LocalRect();
    // Text whose box lies wholly outside the clip is skipped, and its caret with it.
    if (!TransformedBounds(state.toScreen, box).Overlaps(state.clip)) return;
    PaintIn(list, box, state.toScreen, state.pixelsPerUnit, state.tint);
    if (showsCaret) DrawCaret(list, state);
}

float Text::ContentSize(Axis axis) const {
    if (axis == kAxisX) return Measure().x;
    // The height is measured at the rectangle's present width, so the width has to be settled
    // first.
    return Measure(GetRect().GetWidth()).y;
}

void Text::DrawCaret(DrawList& list, const WidgetState& state) const {
    const Rect box = GetRect().LocalRect();
    const Vec2 pen = OriginIn(box) + LayoutIn(box.Size()).end;
    list.Quad({}, Corners(state.toScreen, pen + kCaret.Min() * size, pen + kCaret.Max() * size), {color});
}
