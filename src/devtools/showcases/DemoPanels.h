// Panels that exercise the navigation stack in the scene Dev/Panels.
#pragma once

#include "ui/navigation/PanelController.h"

class Panel1Controller : public PanelController {
    COMPONENT(Panel1Controller, PanelController)
public:
    void OnClickNext() { PushPanel(panel2); }
    void OnClickDetail();

private:
    Template panel2, panelDetail;
};

class Panel2Controller : public PanelController {
    COMPONENT(Panel2Controller, PanelController)
public:
    void OnClickNext() { PushPanel(panel3); }

private:
    Template panel3;
};

class Panel3Controller : public PanelController {
    COMPONENT(Panel3Controller, PanelController)
public:
    // Back to the root.
    void OnClickNext();
};

// Presented anew each time, so it destroys itself once dismissed.
class DetailPanelController : public PanelController {
    COMPONENT(DetailPanelController, PanelController)
public:
    void OnClickDismiss();
};
