// An axis-aligned rectangle on the field that needs no physics. Dropped items test theirs against the ship's.
#pragma once

#include "engine/scene/Component.h"

class MyCollider2D : public Component {
    COMPONENT(MyCollider2D, Component)

public:
    bool IsOverLap(const MyCollider2D& colliderOther) const;

    Rect info;        // x and y: the centre's offset from the object along X and Z
    float sizeZ = 0;  // the object's height, along Y
};
