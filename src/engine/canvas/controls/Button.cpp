/*
 * Passes a click on only while the control and its groups are interactable.
 */
#include "engine/canvas/controls/Button.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Button, FIELDS(onClick));

void Button::OnPointerClick() {
    if (!IsInteractable()) return;
    onClick();
    clicked();
}
