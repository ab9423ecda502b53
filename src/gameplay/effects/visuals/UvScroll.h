// Scrolls the picture of the sprite on its object, in game time.
#pragma once

#include "engine/scene/Component.h"

class UvScroll : public Component {
    COMPONENT(UvScroll, Component)

    void OnUpdate() override;

    float x_scrollSpeed = 0.5f;  // Repeats a second.
    float y_scrollSpeed = 0.5f;
};
