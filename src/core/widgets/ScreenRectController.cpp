/*
 * Registers the component with its safeArea field for scenes to fill.
 */
#include "core/widgets/ScreenRectController.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ScreenRectController, FIELDS(safeArea));
