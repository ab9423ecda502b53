/*
 * Writes the number it is given; the caller must call again after a change.
 */
#include "gameplay/consumables/Btn_PowerShotController.h"

#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Btn_PowerShotController, FIELDS(txt_CountItem));

void Btn_PowerShotController::SetShowQuantity(int quantity) { txt_CountItem->text = std::to_string(quantity); }
