#include "engine/text/WorldText.h"

#include "engine/core/Screen.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(WorldText, FIELDS(TEXT_BLOCK_FIELDS, box, billboard));

namespace {

// World text moves and swells, so its glyphs are rasterised once, as if this many ems filled the screen's height.
constexpr float kEmsPerScreen = 28;

}  // namespace

void WorldText::Draw(DrawList& list, const ViewPoint& view) {
    Mat4 toWorld = Object().WorldMatrix();
    if (billboard) {
        const Vec3 scale = Object().WorldScale();
        toWorld[0] = Vec4(view.right * scale.x, 0);
        toWorld[1] = Vec4(view.up * scale.y, 0);
    }
    const Vec2 corner = -box * AlignmentPoint(align);
    PaintIn(list, {corner.x, corner.y, box.x, box.y}, toWorld, Screen::Height() / kEmsPerScreen / size);
}
