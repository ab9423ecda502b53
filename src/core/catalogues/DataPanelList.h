// The templates of the popups, the loading overlay and the loading screen, found by the component on their root.
#pragma once

#include <vector>

#include "core/catalogues/DataObject.h"
#include "core/helpers/ComponentExtension.h"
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
        const Template panel = Load<T>();
        if (!panel) FailForLackOf(T::StaticType());
        return ComponentExtension::InstantiateAdvance<T>(panel, parent);
    }

    std::vector<Template> listPanels;

private:
    [[noreturn]] static void FailForLackOf(const ComponentType& type);
};
