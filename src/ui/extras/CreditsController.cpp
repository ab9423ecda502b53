#include "ui/extras/CreditsController.h"

#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(CreditsController, FIELDS(scrollRect, topTransform));

void CreditsController::PanelWillAppear() {
    Base::PanelWillAppear();
    topTransform->SetActive(true);
    scrollRect->SetNormalizedPosition(0);
}
