// The templates of the popups, the loading overlay and the loading screen, found by the component on their root.
#pragma once

#include <vector>

#include "core/catalogues/DataObject.h"
#include "engine/scene/Template.h"

struct DataPanelList : DataObject<DataPanelList> {
    static constexpr const char* kAssetName = "ListPanels";
    static DataPanelList Read(const DataNode& node);

    // The first template that carries a T; empty when none does.
    template <class T>
    static Template Load() {
        for (const Template& panel : Instance().listPanels) {
            if (panel.Get<T>()) return panel;
        }
        return {};
    }

    // A hidden object from that template, as the last child of `parent`. Throws when there is no such template.
    template <class T>
    static T& MakeHidden(SceneObject* parent = nullptr) {
        return MakeHidden(Load<T>(), T::StaticType(), parent).template Require<T>();
    }

    std::vector<Template> listPanels;

private:
    static SceneObject& MakeHidden(Template panel, const ComponentType& type, SceneObject* parent);
};
