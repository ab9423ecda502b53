/*
 * Registers both links; only EnemyLink has a field, its controller.
 */
#include "combat/characters/IOriginalLink.h"

#include "combat/characters/ICharacterController.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(IOriginalLink);
REGISTER_COMPONENT(EnemyLink, FIELDS(mainController));
