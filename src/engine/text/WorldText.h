// Text among the world's sprites, such as a score popup. Its `size` and `box` are in world units.
#pragma once

#include "engine/render/Renderable.h"
#include "engine/text/TextBlock.h"

class WorldText : public Renderable, public TextBlock {
    COMPONENT(WorldText, Renderable)

public:
    WorldText() { size = 1; }

    void Draw(DrawList& list, const ViewPoint& view) override;

    Vec2 box{1000};         // what the text wraps and shrinks in; its alignment point lies on the object
    bool billboard = true;  // faces the camera; otherwise it lies in the object's X-Y plane
};
