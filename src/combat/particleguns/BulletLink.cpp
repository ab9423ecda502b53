#include "combat/particleguns/BulletLink.h"

#include "combat/particleguns/Zorv_IBulletController.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(BulletLink, FIELDS(mainController));
