/*
 * Reads the tutorial's state on every update and overwrites the control's interactable flag,
 * whatever other code set there.
 */
#include "ui/tutorial/DisabledDuringTutorial.h"

#include "engine/canvas/controls/Control.h"
#include "engine/scene/Registration.h"
#include "ui/tutorial/StepByStepTutorialController.h"

REGISTER_COMPONENT(DisabledDuringTutorial);

void DisabledDuringTutorial::OnUpdate() {
    Require<Control>().interactable = !StepByStepTutorialController::isPlaying();
}
