/*
 * Registers the component with its four values, the private saveHp included.
 */
#include "combat/characters/MyCharacterInfo.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(MyCharacterInfo, FIELDS(element, hp, hasArmor, saveHp));
