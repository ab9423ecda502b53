/*
 * Draws a bullet as quads that face the camera, with the picture turned to the direction of flight
 * as the viewer sees it. Show sets the element and the start time, which Draw then uses for
 * colours, picture and spin.
 */
#include "combat/bullets/BulletLook.h"

#include "engine/core/Time.h"
#include "engine/particles/Ribbon.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(BulletLook, FIELDS(sprites, colors, scale, spin, halo, haloSize, trail));

namespace {

// Which way a direction at that point runs on the screen, perspective included: radians to the left of straight up.
float AngleOnScreen(Vec3 point, Vec3 direction, const ViewPoint& view) {
    // This is the change of the projected point as it moves along `direction`. The division by the
    // squared depth is left out, since it would not alter the angle. For a point straight ahead, a
    // direction to the camera's right gives -90 degrees.
    const Vec3 sight = point - view.position;
    const Vec3 seen = direction * glm::dot(sight, view.forward) - sight * glm::dot(direction, view.forward);
    return std::atan2(-glm::dot(seen, view.right), glm::dot(seen, view.up));
}

QuadCorners FacingCamera(Vec3 center, Vec2 size, float angle, const ViewPoint& view) {
    // A positive angle tilts the quad to the left, matching AngleOnScreen.
    const Vec3 across = (view.right * std::cos(angle) + view.up * std::sin(angle)) * (size.x / 2);
    const Vec3 along = (view.up * std::cos(angle) - view.right * std::sin(angle)) * (size.y / 2);
    return {center - across - along, center + across - along, center + across + along, center - across + along};
}

}  // namespace

void BulletLook::Show(BulletElement newElement) {
    element = newElement;
    shownAt = Time::Now();
    if (!trail) return;
    trail->startColor = colors.For(element);
    // The same colour at alpha 0, so the trail fades without changing its hue.
    trail->endColor = colors.For(element).WithAlpha(0);
}

void BulletLook::Draw(DrawList& list, const ViewPoint& view) {
    const Vec3 center = Position();
    const float worldScale = Object().WorldScale().x;
    if (halo) {
        list.Quad(halo, FacingCamera(center, Vec2(haloSize * worldScale), 0, view),
                  {.color = colors.For(element), .additive = true});
    }

    const Sprite& sprite = sprites.For(element);
    // Taken from the time since Show, not added up per frame: a spin of 360 gives 90 degrees after
    // 0.25 seconds, at any frame rate.
    const float spun = glm::radians(spin * static_cast<float>(Time::Now() - shownAt));
    const Vec2 size = sprite.Size() * (scale * worldScale / Sprite::kPixelsPerUnit);
    list.Quad(sprite, FacingCamera(center, size, AngleOnScreen(center, Object().Forward(), view) + spun, view), {});
}

void BulletLook::CollectSprites(std::vector<Sprite>& collected) const {
    // All five, because the element is not known until the bullet is fired.
    collected.insert(collected.end(), {sprites.normal, sprites.fire, sprites.ice, sprites.lightning, sprites.dark});
    if (halo) collected.push_back(halo);
}
