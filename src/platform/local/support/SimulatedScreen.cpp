#include "platform/local/support/SimulatedScreen.h"

#include "engine/input/Input.h"
#include "engine/scene/Registration.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(SimulatedScreen);

bool SimulatedScreen::IsAnyShowing() { return World::Find<SimulatedScreen>() != nullptr; }

// Late, so that the game still finds itself covered when it looks at the key.
void SimulatedScreen::OnLateUpdate() {
    if (Input::BackUp()) OnBackKey();
}
