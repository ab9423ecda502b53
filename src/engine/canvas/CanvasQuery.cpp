/*
 * Reads visible texts from the same items that are drawn, and finds objects' screen points.
 */
#include "engine/canvas/CanvasQuery.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Text.h"

namespace {

constexpr float kFaintestAlpha = 0.05f;

}  // namespace

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    for (const auto& [widget, renderable, state] : Canvas::Items(true)) {
        const auto* label = dynamic_cast<const Text*>(widget);
        // A group at 0.5 and a colour at 0.08 give 0.04, which is too faint.
        if (!label || label->text.empty() || state.alpha * label->color.a < kFaintestAlpha) continue;
        const Rect bounds = TransformedBounds(state.toScreen, label->GetRect().LocalRect());
        const Vec2 min = glm::max(bounds.Min(), state.clip.Min());
        const Vec2 max = glm::min(bounds.Max(), state.clip.Max());
        // Strict, so a text that only touches the clip's edge is left out.
        if (min.x < max.x && min.y < max.y) texts.push_back({label->PlainText(), (min + max) / 2.0f, &label->Object()});
    }
    return texts;
}

Vec2 ScreenPointOf(const SceneObject& object) {
    const UiRect* rect = UiRect::Find(object);
    return rect ? rect->ScreenRect().Center() : Vec2(object.Position());
}
