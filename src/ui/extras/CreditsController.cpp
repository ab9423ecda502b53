/*
 * Resets the credits' scroll position and top part at each appearance, and keeps one shared panel
 * for callers of Instance.
 */
#include "ui/extras/CreditsController.h"

#include "core/catalogues/DataPanelList.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(CreditsController, FIELDS(scrollRect, topTransform));

CreditsController& CreditsController::Instance() {
    // Held as a Handle, which tests false once the panel is destroyed, so a dead one is replaced.
    static Handle<CreditsController> instance;
    if (!instance) {
        Log::Info("Create new CreditsController");
        instance = &DataPanelList::MakeHidden<CreditsController>();
    }
    return *instance;
}

void CreditsController::PanelWillAppear() {
    Base::PanelWillAppear();
    topTransform->SetActive(true);
    scrollRect->SetNormalizedPosition(0);
}
