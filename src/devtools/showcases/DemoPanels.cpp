#include "devtools/showcases/DemoPanels.h"

#include "engine/scene/Registration.h"
#include "ui/navigation/PanelNavigationController.h"

REGISTER_COMPONENT(Panel1Controller, FIELDS(panel2, panelDetail), ACTIONS(OnClickNext, OnClickDetail));
REGISTER_COMPONENT(Panel2Controller, FIELDS(panel3), ACTIONS(OnClickNext));
REGISTER_COMPONENT(Panel3Controller, ACTIONS(OnClickNext));
REGISTER_COMPONENT(DetailPanelController, ACTIONS(OnClickDismiss));

void Panel1Controller::OnClickDetail() { PresentPanel(panelDetail.Make<PanelController>(&Object())); }

void Panel3Controller::OnClickNext() {
    panelNavigationController->PopToPanelController(panelNavigationController->rootPanel());
}

void DetailPanelController::OnClickDismiss() {
    if (presentingPanel) presentingPanel->DismissPanel(true, {&Object(), &SceneObject::Destroy});
}
