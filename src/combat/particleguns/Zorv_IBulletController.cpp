/*
 * Registers the bullet base component and lists its carrier field.
 */
#include "combat/particleguns/Zorv_IBulletController.h"

#include "combat/particleguns/Zorv_IBulletInfo.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Zorv_IBulletController, FIELDS(bulletInfo));
