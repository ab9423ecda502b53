/*
 * Supplies the one loading overlay: the registered one if there is any, else one found in the
 * scene, else a new one from the panel catalogue.
 */
#include "core/widgets/LoadingCanvas.h"

#include "core/catalogues/DataPanelList.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(LoadingCanvas);

Handle<LoadingCanvas> LoadingCanvas::Instance() {
    if (Singleton::Instance()) return Singleton::Instance();

    LoadingCanvas* overlay = FindInstance();
    if (!overlay) {
        const Template panel = DataPanelList::Load<LoadingCanvas>();
        if (!panel) {
            Log::Error("LoadingCanvas not found");
            return {};
        }
        overlay = &panel.Make<LoadingCanvas>();
    }
    overlay->RegisterPersistentInstance();
    // Found or made, it starts hidden; the caller has to call Show.
    overlay->Hide();
    return overlay;
}

bool LoadingCanvas::IsAnyShowing() { return Singleton::Instance() && Singleton::Instance()->IsShowing(); }
