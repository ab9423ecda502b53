/*
 * Walks the scene tree once, turns each renderable that passes the filters into an entry with a
 * sort key, and sorts the entries. The enclosing group and the object layer travel down the
 * recursion by value, so siblings cannot affect each other. The entries and the sequence counter
 * are shared by the whole walk.
 */
#include "engine/render/PaintOrder.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace {

const ComponentType* hidingType = nullptr;

// Where a lone renderable or a whole group stands among the others.
struct Place {
    // The defaulted comparison goes through the members as declared, so their order here is the
    // painting order.
    int layer, order;
    float nearness;
    int sequence;

    auto operator<=>(const Place&) const = default;
};

struct Entry {
    Place place;
    int orderInGroup;
    Renderable* renderable;
};

class Collector {
public:
    Collector(const ViewPoint& view, std::span<const int> objectLayers) : view(view), objectLayers(objectLayers) {}

    struct Group {
        Place place;
        int order = 0;  // of the nested groups passed on the way
    };

    void Visit(const SceneObject& object, std::optional<Group> group, int objectLayer) {
        // Returning here drops the whole subtree, not just this object.
        if (!object.IsActive() || (hidingType && Find(object, *hidingType))) return;
        // Layer 0 means the parent's layer is kept.
        if (object.layer != 0) objectLayer = object.layer;
        const auto* sorting = static_cast<const SortingGroup*>(Find(object, SortingGroup::StaticType()));
        if (sorting && sorting->IsEnabled()) group = Join(group, object, sorting->sortingLayer, sorting->sortingOrder);

        // Decides only about this object's own components; the children are still visited, as they
        // may set a layer that is shown.
        const bool shown = objectLayers.empty() || std::ranges::find(objectLayers, objectLayer) != objectLayers.end();
        for (int i = 0; shown && i < object.ComponentCount(); ++i) {
            Component& component = object.ComponentAt(i);
            if (!component.IsRunning() || !component.Type().IsA(Renderable::StaticType())) continue;
            auto& renderable = static_cast<Renderable&>(component);
            const Group joined = Join(group, object, renderable.sortingLayer, renderable.sortingOrder);
            entries.push_back({joined.place, joined.order, &renderable});
        }
        for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), group, objectLayer);
    }

    std::vector<Entry> entries;

private:
    static const Component* Find(const SceneObject& object, const ComponentType& type) {
        for (int i = 0; i < object.ComponentCount(); ++i)
            if (object.ComponentAt(i).Type().IsA(type)) return &object.ComponentAt(i);
        return nullptr;
    }

    Group Join(const std::optional<Group>& group, const SceneObject& object, const SortingLayer& layer, int order) {
        // Inside a group the place stays the group's and only the orders add up: a renderable of
        // order 3 in a nested group of order 2 gets 5.
        if (group && (!layer.IsSet() || layer.Index() == group->place.layer))
            return {group->place, group->order + order};
        // An object 10 units ahead gets -10 and one 5 ahead gets -5, so the farther is painted
        // first. The fresh sequence number keeps two places from ever being equal.
        return {{layer.Index(), order, glm::dot(view.position - object.Position(), view.forward), nextSequence++}};
    }

    const ViewPoint& view;
    std::span<const int> objectLayers;
    int nextSequence = 0;
};

}  // namespace

std::vector<Renderable*> PaintOrder(const ViewPoint& view, SceneObject* subject, std::span<const int> objectLayers) {
    Collector collector(view, objectLayers);
    collector.Visit(subject ? *subject : World::Root(), std::nullopt, 0);
    // Entries of one group with equal orders compare equal, so the sort must be stable to keep
    // them in tree order.
    std::ranges::stable_sort(collector.entries, {},
                             [](const Entry& entry) { return std::tie(entry.place, entry.orderInGroup); });
    std::vector<Renderable*> renderables;
    renderables.reserve(collector.entries.size());
    for (const Entry& entry : collector.entries) renderables.push_back(entry.renderable);
    return renderables;
}

void HideFromCameras(const ComponentType& type) { hidingType = &type; }
