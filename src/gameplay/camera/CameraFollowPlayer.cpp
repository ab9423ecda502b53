/*
 * Each late update maps the target's place across the field to a local x between minX and maxX and
 * eases the camera towards it.
 */
#include "gameplay/camera/CameraFollowPlayer.h"

#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "gameplay/field/SmoothDamp.h"
#include "gameplay/field/StaticObj.h"

REGISTER_COMPONENT(CameraFollowPlayer, FIELDS(minX, maxX, target));

namespace {

constexpr float kSmoothTime = 0.3f;

}  // namespace

void CameraFollowPlayer::OnLateUpdate() {
    if (const Component* ship = PcPlayerManager::CurrentShip(); ship && !target) target = &ship->Object();
    const float width = StaticObj::gamePlayRect.width;
    if (!target || width <= 0) return;
    // With a width of 10 and the target at x = 2.5 the share is 0.75, which the default range of
    // -1 to 1 turns into 0.5. The mix does not clamp, so a target beyond the edge goes beyond the
    // range.
    const float wanted = glm::mix(minX, maxX, target->Position().x / width + 0.5f);
    Vec3 position = Object().LocalPosition();
    position.x = SmoothDamp(position.x, wanted, velocity, kSmoothTime, Time::Delta());
    Object().SetLocalPosition(position);
}
