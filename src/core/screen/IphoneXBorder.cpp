/*
 * Registers the component; its work is done in OnWake, through the singleton base.
 */
#include "core/screen/IphoneXBorder.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(IphoneXBorder);
