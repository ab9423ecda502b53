/*
 * Switches the overlay off before the callback runs, so that a listener can show it again at once.
 */
#include "gameplay/world/BackgroundChangeOverlayController.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(BackgroundChangeOverlayController, ACTIONS(OnShowed, OnHided));

void BackgroundChangeOverlayController::OnHided() {
    SetActive(false);
    overlayDidFinishDisappearing();
}
