// Passes an animation's events on to actions that the designer wires on the object, so that one clip can serve many.
#pragma once

#include "engine/scene/BoundActions.h"
#include "engine/scene/Component.h"

class AnimationEventTrigger : public Component {
    COMPONENT(AnimationEventTrigger, Component)

public:
    void TriggerEvent1() { event1(); }
    void TriggerEvent2() { event2(); }
    void TriggerEvent3() { event3(); }
    void TriggerEvent4() { event4(); }
    void TriggerEvent5() { event5(); }

private:
    BoundActions event1, event2, event3, event4, event5;
};
