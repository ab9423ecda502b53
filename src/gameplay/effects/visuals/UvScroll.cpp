/*
 * Computes the offset from the clock instead of adding up steps, so sprites with equal speeds stay
 * in phase.
 */
#include "gameplay/effects/visuals/UvScroll.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(UvScroll, FIELDS(x_scrollSpeed, y_scrollSpeed));

void UvScroll::OnUpdate() {
    Require<SpriteRenderer>().textureOffset = -static_cast<float>(Time::Now()) * Vec2{x_scrollSpeed, y_scrollSpeed};
}
