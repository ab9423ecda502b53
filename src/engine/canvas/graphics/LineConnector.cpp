/*
 * Draws one quad for each leg between neighbouring points. Their screen rectangles are read afresh
 * at each draw, so no position is stored that could go stale.
 */
#include "engine/canvas/graphics/LineConnector.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(LineConnector, FIELDS(points, thickness, color, sprite));

void LineConnector::Draw(DrawList& list, const WidgetState& state) const {
    // The first column of toScreen is the image of one unit along x, so its length converts the
    // thickness from canvas units to the screen's.
    const float halfWidth = thickness * glm::length(Vec2(state.toScreen[0])) / 2;
    for (size_t i = 1; i < points.size(); ++i) {
        // A missing point drops both legs that touch it; its neighbours are not joined to each
        // other.
        if (!points[i - 1] || !points[i]) continue;
        const Vec3 from(points[i - 1]->ScreenRect().Center(), 0);
        const Vec3 to(points[i]->ScreenRect().Center(), 0);
        const Vec3 side = Normalized(glm::cross(kForward, to - from)) * halfWidth;
        list.Quad(sprite, {from - side, to - side, to + side, from + side}, {color * state.tint});
    }
}
