// A panel that holds the back key while it is in front, as a modal panel must: the home screen's own handler would pop
// its presenter from under it.
#pragma once

#include "ui/navigation/PanelController.h"

class ClosablePanel : public PanelController {
    COMPONENT(ClosablePanel, PanelController)

public:
    void PanelWillAppear() override;
    void PanelDidDisappear() override;

    // The close button and the back key. Ignored during a transition.
    void OnButtonCloseClicked();

protected:
    // When the player has closed it, as it starts to leave.
    virtual void OnClosing() {}
};
