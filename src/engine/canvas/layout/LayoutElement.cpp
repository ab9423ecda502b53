/*
 * Lists the component's fields for registration; its behaviour is inline in the class.
 */
#include "engine/canvas/layout/LayoutElement.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(LayoutElement, FIELDS(preferredWidth, preferredHeight, flexible, ignoreLayout));
