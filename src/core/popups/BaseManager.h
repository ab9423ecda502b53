// Base of a popup's manager TM, which makes the screen TC on first use from its template in Data/ListPanels and keeps
// it hidden between uses. The screen goes with its scene, and the next use makes another.
//     class PauseManager : public BaseManager<PauseManager, PauseController> {
//     public:
//         static void DoShow() { Controller().Open(); }
//     };
#pragma once

#include <boost/core/demangle.hpp>

#include "core/catalogues/DataPanelList.h"
#include "core/popups/BaseManagerController.h"
#include "engine/scene/SceneObject.h"

template <class TM, class TC>
class BaseManager : public Component {
public:
    static TM& Instance() {
        if (!manager) manager = &BaseInstance().Object().template Add<TM>();
        return *manager;
    }

    static TC& Controller() {
        BaseManager& self = Instance();
        if (!self.controller) self.controller = &DataPanelList::MakeHidden<TC>(self.GetParent());
        return *self.controller;
    }

    // The screen if there is one; this makes none.
    static Handle<TC> ExistingController() { return manager ? manager->controller : Handle<TC>{}; }
    static bool isShowing() { return ExistingController() && ExistingController()->IsActive(); }

    static BaseManagerInstance& BaseInstance() { return BaseManagerController::Instance(); }

    // Makes the screen ahead of need.
    static void DoInstall() {
        Controller();
        Log::Info("{} is Installed", boost::core::demangle(typeid(TM).name()));
    }

protected:
    // Where the screen is put; with none it lies at the top of the scene.
    virtual SceneObject* GetParent() const { return SceneObject::FindInScene("Canvas"); }

    Handle<TC> controller;

private:
    static inline Handle<TM> manager;
};
