/*
 * Registers Probe under its name, with the fields and actions that scene data can use.
 */
#include "support/Probe.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Probe, FIELDS(number, target, links, source, onPoke), ACTIONS(Note, Add));
