// Tells the layout group above how to treat this object, where its own size is not the whole story.
#pragma once

#include "engine/canvas/UiRect.h"

class LayoutElement : public Component {
    COMPONENT(LayoutElement, Component)

public:
    float Preferred(Axis axis) const { return axis == kAxisX ? preferredWidth : preferredHeight; }

    float preferredWidth = -1;  // negative for no wish
    float preferredHeight = -1;
    float flexible = 0;  // its share of the spare room along a row or column
    bool ignoreLayout = false;
};
