/*
 * Registers the base type of widgets, which has no data fields.
 */
#include "engine/canvas/Widget.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Widget);
