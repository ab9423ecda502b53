// Finds what a camera shows and puts it in painting order, as Renderable and SortingGroup describe it.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderable.h"

// The enabled renderables at and below `subject`, or with none in the whole world outside the canvases, whose objects
// are on one of `objectLayers` (on any, when that is empty).
std::vector<Renderable*> PaintOrder(const ViewPoint& view, SceneObject* subject, std::span<const int> objectLayers);

// Cameras pass over every object that has this kind of component, with all below it: it draws them itself.
void HideFromCameras(const ComponentType& type);
