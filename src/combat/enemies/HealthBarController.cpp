/*
 * Shows health as the horizontal scale of the fill sprite. OnWake measures the full fill, Install
 * sets the maximum, and SetHealth stores a clamped value and calls Refresh to redraw.
 */
#include "combat/enemies/HealthBarController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(HealthBarController, FIELDS(objectCenterRenderder, backgroundRenderder));

void HealthBarController::Validate() const {
    if (!objectCenterRenderder) throw std::invalid_argument("a health bar needs its fill, objectCenterRenderder");
}

void HealthBarController::OnWake() {
    // Read once, before Refresh first shrinks the fill, so the template must show a full bar.
    widthMax = objectCenterRenderder->Object().LocalScale().x;
    size = objectCenterRenderder->WorldSize();
}

void HealthBarController::Install(float newHealthMax) {
    if (!std::exchange(isInstalled, true)) health = healthMax = newHealthMax;
}

void HealthBarController::SetHealth(float value) {
    health = std::max(0.0f, std::min(value, healthMax));
    Refresh();
}

void HealthBarController::Refresh() {
    SceneObject& fill = objectCenterRenderder->Object();
    Vec3 scale = fill.LocalScale();
    // 30 of 120 with a full scale of 2 gives 0.5; a maximum of 0 empties the bar instead of
    // dividing by zero.
    scale.x = healthMax > 0 ? health / healthMax * widthMax : 0;
    fill.SetLocalScale(scale);
}

void HealthBarController::SetSortingLayer(SortingLayer layer, int startSortingOrder) {
    const auto sortNext = [&](SpriteRenderer& sprite) {
        sprite.sortingLayer = layer;
        sprite.sortingOrder = startSortingOrder++;
    };
    for (const auto& background : backgroundRenderder) sortNext(*background);
    // Last, so that it lies above the backgrounds: from 100, with two of them, it gets 102.
    sortNext(*objectCenterRenderder);
}
