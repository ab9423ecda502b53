/*
 * Fits the container into the back once on waking, then scales and shifts the bar whenever the
 * value or the maximum changes.
 */
#include "gameplay/consumables/FinalDashBarController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(FinalDashBarController, FIELDS(RendererBack, RendererContainer, RendererBar, pad));

void FinalDashBarController::OnWake() {
    SceneObject& container = RendererContainer->Object();
    const Vec2 fit = (RendererBack->WorldSize() - 2.0f * pad) / RendererContainer->WorldSize();
    container.SetLocalPosition({0, 0, container.LocalPosition().z});
    container.SetLocalScale(container.LocalScale() * Vec3{fit, 1});
}

void FinalDashBarController::SetValue(float newValue) {
    // Held between 0 and the current maximum, so the maximum should be set before a value above
    // the old one.
    value = std::max(0.0f, std::min(newValue, max));
    Redraw();
}

void FinalDashBarController::SetMax(float newMax) {
    max = newMax;
    Redraw();
}

void FinalDashBarController::SetSortingLayer(const std::string& layerName) {
    for (const auto& renderer : {RendererBack, RendererContainer, RendererBar}) renderer->sortingLayer = layerName;
}

void FinalDashBarController::Redraw() {
    // SetMax leaves the value alone, so the share is clamped again here; a maximum of 0 draws an
    // empty bar.
    const float fill = max > 0 ? Clamp01(value / max) : 0;
    SceneObject& bar = RendererBar->Object();
    const Vec3 scale = bar.LocalScale();
    const Vec3 position = bar.LocalPosition();
    bar.SetLocalScale({fill, scale.y, scale.z});
    // Scaling shrinks the bar about its middle, and this shift keeps its left end in place. With a
    // container width of 4 and a fill of 0.25, the bar is 1 wide and centred at -1.5, so it still
    // begins at -2.
    bar.SetLocalPosition({-(1 - fill) * RendererContainer->LocalSize().x / 2, position.y, position.z});
}
