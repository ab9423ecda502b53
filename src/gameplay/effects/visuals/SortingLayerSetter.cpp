/*
 * Copies the configured layer and order to the renderer once, on waking, after finding a renderer
 * if none is assigned.
 */
#include "gameplay/effects/visuals/SortingLayerSetter.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(SortingLayerSetter, FIELDS(myRenderer, sortingLayer, sortingOrder));

void SortingLayerSetter::OnWake() {
    if (!myRenderer) myRenderer = &Require<Renderable>();
    myRenderer->sortingLayer = sortingLayer;
    myRenderer->sortingOrder = sortingOrder;
}
