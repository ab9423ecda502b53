/*
 * Registers the fields that fighters share; currentHp is not among them.
 */
#include "combat/characters/ICharacterController.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ICharacterController, FIELDS(element, baseHp, hasArmor));
