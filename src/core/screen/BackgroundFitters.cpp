/*
 * Both fitters leave their object as it is unless the screen is tall, and size it once, from
 * values read after the wait.
 */
#include "core/screen/BackgroundFitters.h"

#include "core/screen/ScreenShape.h"
#include "engine/canvas/UiRect.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(BackgroundFitter);
REGISTER_COMPONENT(GameplayBackgroundFitter);
REGISTER_COMPONENT(BackgroundColorChanger, FIELDS(alpha, spriteRenderer));

namespace {

constexpr float kDesignOrthographicSize = 10.24f;

}  // namespace

Routine BackgroundFitter::Fit() {
    co_await NextFrame();
    if (!IsTallScreen()) co_return;
    const Handle<SceneObject> parent = Object().Parent();
    const float height = parent->Require<UiRect>().GetHeight();
    // A parent 2400 high gives a width of 2400 * 9 / 16 = 1350.
    Require<UiRect>().SetSize({height * kDesignAspect, height});
}

Routine GameplayBackgroundFitter::Fit() {
    co_await NextFrame();
    if (!IsTallScreen()) co_return;
    const Handle<Camera> camera = Camera::Main();
    // A camera that has grown to 12.8 gives 12.8 / 10.24 = 1.25. The result replaces the object's
    // own scale, so it suits a background whose scale in the scene is 1.
    const float growth = camera->orthographicSize / kDesignOrthographicSize;
    Object().SetLocalScale({growth, growth, 1});
}

void BackgroundColorChanger::OnStart() {
    spriteRenderer->color = {Random::Value(), Random::Value(), Random::Value(), alpha};
}
