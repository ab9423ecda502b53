// Shrinks its object away over the last stretch of the field. Walkers leave play where the camera still sees them, and
// would otherwise blink out.
#pragma once

#include "engine/scene/Component.h"

class DwindleAtFieldEnd : public Component {
    COMPONENT(DwindleAtFieldEnd, Component)

public:
    void OnWake() override;

private:
    void OnLateUpdate() override;

    // Distances before the end of the waves.
    float beginsAt = 2;
    float goneAt = 0;

    Vec3 fullScale{1};
};
