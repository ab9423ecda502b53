/*
 * Places objects by simple arithmetic on their index, or triggers a camera's shake animation. The
 * two arranging tools share Spread, which turns an index into a coordinate, and write local
 * positions, so a layout moves with its parent. The meteor tool works on the listed patterns
 * instead of its own children.
 */
#include "devtools/tools/LayoutTools.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ArrangeChildren, FIELDS(xRange, yRange, zRange), ACTIONS(Arrange));
REGISTER_COMPONENT(ArrangeChildren2, FIELDS(xRange, zRange, column, y), ACTIONS(Arrange));
REGISTER_COMPONENT(AdjustMeteorPatternPosition, FIELDS(meteorPatterns), ACTIONS(Run));
REGISTER_COMPONENT(CameraShake, FIELDS(CamerShakeAnimator), ACTIONS(ShakeCamera));

namespace {

constexpr float kPatternHeight = 81;
constexpr float kPatternStretch = 5.2734375f;

// A single place is the range's start.
float Spread(Vec2 range, int index, int count) {
    // Both ends are included: over [0, 10], index 2 of 5 gives 0 + 10 * 2 / 4 = 5. A count of 1
    // would divide by zero.
    return count > 1 ? range[0] + (range[1] - range[0]) * static_cast<float>(index) / static_cast<float>(count - 1)
                     : range[0];
}

}  // namespace

void ArrangeChildren::Arrange() {
    const int count = Object().ChildCount();
    for (int i = 0; i < count; ++i)
        Object().Child(i).SetLocalPosition(
            {Spread(xRange, i, count), Spread(yRange, i, count), Spread(zRange, i, count)});
}

void ArrangeChildren2::Arrange() {
    const int count = Object().ChildCount();
    // The remainder is the column and the quotient the row: with 3 columns, child 5 goes to column
    // 2 of row 1.
    for (int i = 0; i < count; ++i)
        Object().Child(i).SetLocalPosition(
            {Spread(xRange, i % column, column), y, Spread(zRange, i / column, count / column)});
}

void ArrangeChildren2::Validate() const {
    // Arrange divides by the column count.
    if (column < 1) throw std::invalid_argument("a grid needs at least one column");
}

void AdjustMeteorPatternPosition::Run() {
    for (const Handle<SceneObject>& pattern : meteorPatterns) {
        pattern->SetPosition({pattern->Position().x, kPatternHeight, pattern->Position().z});
        // The stretch multiplies the current position, so a second run stretches the meteors
        // again, while the height above stays the same.
        for (const Handle<SceneObject>& meteor : pattern->Children())
            meteor->SetLocalPosition(meteor->LocalPosition() * Vec3{1, kPatternStretch, 1});
    }
}

void CameraShake::ShakeCamera() { CamerShakeAnimator->SetTrigger("CameraShakeTrigger"); }
