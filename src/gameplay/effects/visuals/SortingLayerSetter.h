// Puts a renderer, by default the one on its own object, on a sorting layer when it wakes.
#pragma once

#include "engine/render/Renderable.h"

class SortingLayerSetter : public Component {
    COMPONENT(SortingLayerSetter, Component)

public:
    void OnWake() override;

private:
    Handle<Renderable> myRenderer;
    SortingLayer sortingLayer;
    int sortingOrder = 0;
};
