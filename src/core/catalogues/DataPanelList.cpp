/*
 * Builds the panel catalogue from its one key, listPanels, and words the error MakeHidden raises
 * when no template carries the wanted component.
 */
#include "core/catalogues/DataPanelList.h"

#include "engine/data/Reader.h"
#include "engine/scene/ComponentType.h"

DataPanelList DataPanelList::Read(const DataNode& node) {
    node.AllowOnly({"listPanels"});
    DataPanelList list;
    ReadInto(node.Require("listPanels"), list.listPanels);
    return list;
}

void DataPanelList::FailForLackOf(const ComponentType& type) {
    throw DataError(fmt::format("no template in Data/{} carries a {}", kAssetName, type.name));
}
