// One tile of a world's ground, centred on its object. The background manager stacks and recycles them.
#pragma once

#include "engine/scene/Component.h"

class Background : public Component {
    COMPONENT(Background, Component)

public:
    // On the field, along Z.
    float Length() const;
    float TopEdge() const { return Position().z + Length() / 2; }
    // Moves it along Z until its lower edge is at `z`.
    void RestOn(float z);

    float height = 0;  // the length before the object's scale
};
