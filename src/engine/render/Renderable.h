// The base of everything a camera draws: sprites, particles, lines and world text. Cameras find renderables by
// walking the active objects, so a subclass has only Draw to write. The painting order is by sorting layer, then by
// order, then from far to near, then by place in the tree.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class DrawList;

// How the camera that is drawing stands, in world space: for billboards and ribbons.
struct ViewPoint {
    Vec3 position, right, up, forward;
};

// The name of a row of Data/SortingLayers.yaml. Unset, it is the enclosing group's layer, or else "Default".
class SortingLayer {
public:
    SortingLayer() = default;
    // Throws on an unknown name.
    SortingLayer(const std::string& name);
    SortingLayer(const char* name) : SortingLayer(std::string(name)) {}

    bool IsSet() const { return index >= 0; }
    // Lower layers are painted first.
    int Index() const;
    const std::string& Name() const;
    bool operator==(const SortingLayer&) const = default;

private:
    int index = -1;
};

template <>
struct Reader<SortingLayer> {
    static void Read(const DataNode& node, SortingLayer& layer);
};

class Renderable : public Component {
    COMPONENT(Renderable, Component)

public:
    // Adds its triangles in world space.
    virtual void Draw(DrawList& list, const ViewPoint& view) = 0;
    // Appends the sprites it may draw, so that they can be rasterised ahead of time.
    virtual void CollectSprites(std::vector<Sprite>&) const {}

    SortingLayer sortingLayer;
    int sortingOrder = 0;
};

// Keeps the renderables on and below its object together, so that two overlapping actors do not interleave their
// parts. Inside the group they are painted by order and then by place in the tree. One that names another layer than
// the group's, such as a shadow, leaves the group.
class SortingGroup : public Component {
    COMPONENT(SortingGroup, Component)

public:
    SortingLayer sortingLayer;
    int sortingOrder = 0;
};
