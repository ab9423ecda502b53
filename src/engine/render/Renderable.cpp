/*
 * Turns sorting layer names into row numbers of a list that is loaded once and kept, and registers
 * the two sortable components.
 */
#include "engine/render/Renderable.h"

#include <algorithm>

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Renderable, FIELDS(sortingLayer, sortingOrder));
REGISTER_COMPONENT(SortingGroup, FIELDS(sortingLayer, sortingOrder));

namespace {

const std::vector<std::string>& LayerNames() {
    static const auto names = Resources::Document("Data", "SortingLayers").As<std::vector<std::string>>();
    return names;
}

[[maybe_unused]] const bool kReadAtStart = Resources::AddReader([] { LayerNames(); });

}  // namespace

SortingLayer::SortingLayer(const std::string& name) {
    // Leaves the index at -1, which is what unset means.
    if (name.empty()) return;
    const auto found = std::ranges::find(LayerNames(), name);
    if (found == LayerNames().end())
        throw std::invalid_argument(fmt::format("\"{}\" is not in Data/SortingLayers.yaml", name));
    // The third name in the list gets 2 and is painted after the first two.
    index = int(found - LayerNames().begin());
}

int SortingLayer::Index() const {
    // Looked up once, on the first call; throws if the list has no such row.
    static const SortingLayer usual("Default");
    return IsSet() ? index : usual.index;
}

const std::string& SortingLayer::Name() const { return LayerNames()[Index()]; }

void Reader<SortingLayer>::Read(const DataNode& node, SortingLayer& layer) {
    CheckAt(node, [&] { layer = SortingLayer(node.Text()); });
}
