/*
 * Registers five events with five actions, each action running the event of its number.
 */
#include "gameplay/world/motion/AnimationEventTrigger.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(AnimationEventTrigger, FIELDS(event1, event2, event3, event4, event5),
                   ACTIONS(TriggerEvent1, TriggerEvent2, TriggerEvent3, TriggerEvent4, TriggerEvent5));
