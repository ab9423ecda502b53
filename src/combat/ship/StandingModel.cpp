/*
 * Tilts the model by its pitch about x and shows its shadow.
 */
#include "combat/ship/StandingModel.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(StandingModel, FIELDS(shadow, pitch));

void StandingModel::StandUp() {
    Object().SetLocalEuler({pitch, 0, 0});
    shadow->SetActive(true);
}
