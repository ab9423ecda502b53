// Lets the first finger drag its object sideways. The ship has its own control; this one is for developer scenes.
#pragma once

#include "engine/scene/Component.h"

struct Finger;

class PcPlayerManagerMover : public Component {
    COMPONENT(PcPlayerManagerMover, Component)

public:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void OnFingerDrag(const Finger& finger);

    float screenToGameMultiplier = 0;
};
