#include "core/catalogues/DataPanelList.h"

#include "engine/data/Reader.h"
#include "engine/scene/ComponentType.h"

DataPanelList DataPanelList::Read(const DataNode& node) {
    node.AllowOnly({"listPanels"});
    DataPanelList list;
    ReadInto(node.Require("listPanels"), list.listPanels);
    return list;
}

SceneObject& DataPanelList::MakeHidden(Template panel, const ComponentType& type, SceneObject* parent) {
    if (!panel) throw DataError(fmt::format("no template in Data/{} carries a {}", kAssetName, type.name));
    SceneObject& object = panel.Make(parent);
    object.SetActive(false);
    return object;
}
