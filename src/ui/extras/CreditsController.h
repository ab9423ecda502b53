// The credits (Home/Extras/Credits), which the settings push. All that they say is in the template.
#pragma once

#include "ui/navigation/PanelController.h"

class ScrollView;

class CreditsController : public PanelController {
    COMPONENT(CreditsController, PanelController)
public:
    // For use off the home stack, which makes its own: hidden and without a parent, made again once it has gone.
    static CreditsController& Instance();

    void PanelWillAppear() override;

private:
    Handle<ScrollView> scrollRect;
    Handle<SceneObject> topTransform;
};
