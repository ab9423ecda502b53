/*
 * On each late update, turns its object along the line from the camera, leaving out the sideways
 * part.
 */
#include "gameplay/effects/visuals/LookAtScreen.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(LookAtScreen);

void LookAtScreen::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 away = Position() - camera->Position();
    Object().SetRotation(LookTowards({0, away.y, away.z}));
}
