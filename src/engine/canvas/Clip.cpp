/*
 * Intersects the object's screen bounds with the clip from above; without an overlap the size is
 * zero, never negative.
 */
#include "engine/canvas/Clip.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Clip);

void Clip::Style(WidgetState& state) const {
    const Rect bounds = TransformedBounds(state.toScreen, GetRect().LocalRect());
    const Vec2 min = glm::max(bounds.Min(), state.clip.Min());
    const Vec2 size = glm::max(glm::min(bounds.Max(), state.clip.Max()) - min, Vec2(0));
    state.clip = {min.x, min.y, size.x, size.y};
}
