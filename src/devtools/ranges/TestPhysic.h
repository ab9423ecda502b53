// In the scene Dev/Physics: logs the middles of the field's five columns, and throws its body at the first press.
#pragma once

#include "engine/scene/Component.h"

class TestPhysic : public Component {
    COMPONENT(TestPhysic, Component)
public:
    void OnStart() override;

private:
    Routine ThrowOnPress();

    Vec3 velocity{-1, 10, 0};
};
