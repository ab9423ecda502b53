/*
 * Rebuilds the shadow's world rotation and position on each late update.
 */
#include "gameplay/effects/visuals/ShadowController.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ShadowController);

namespace {
constexpr float kHeight = 0.2f;
constexpr float kShiftUpField = 0.2f;
}  // namespace

void ShadowController::OnLateUpdate() {
    Object().SetEuler({-90, 0, 0});
    // Back to the parent's origin, so that the position read next is the parent's, not the
    // shadow's last one.
    Object().SetLocalPosition(Vec3{0});
    const Vec3 parent = Position();
    SetPosition({parent.x, kHeight, parent.z + kShiftUpField});
}
