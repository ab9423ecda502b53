/*
 * Spans a thumb over part of its parent by moving its anchors, and makes the bar transparent while
 * everything is visible.
 */
#include "engine/canvas/controls/ScrollBar.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ScrollBar, FIELDS(thumb));

namespace {

constexpr float kShortestThumb = 0.06f;  // of the bar

}  // namespace

void ScrollBar::Show(Axis axis, float visibleFraction, float position) {
    size = visibleFraction;
    if (!thumb) return;
    const float length = std::max(size, kShortestThumb);
    // Position covers only the room the thumb leaves: length 0.25 at position 0.5 spans 0.375 to
    // 0.625.
    thumb->anchorMin[axis] = Clamp01(position) * (1 - length);
    thumb->anchorMax[axis] = thumb->anchorMin[axis] + length;
}

void ScrollBar::Style(WidgetState& state) const {
    if (size >= 1) state.alpha = 0;
}
