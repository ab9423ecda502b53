/*
 * Raises the shared flag even when Login is already the active scene, so a later instance loads
 * nothing.
 */
#include "core/application/AutoLoadLogin.h"

#include "core/Constant.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"

REGISTER_COMPONENT(AutoLoadLogin);

void AutoLoadLogin::OnStart() {
    if (std::exchange(loadedLogin, true)) return;
    if (Scenes::ActiveName() != Constant::kSceneLogin) Scenes::Load(Constant::kSceneLogin);
}
