// A veil over the whole view, behind which the ground could be exchanged. Its animation calls OnShowed and OnHided.
#pragma once

#include "engine/scene/Component.h"

class BackgroundChangeOverlayController : public Component {
    COMPONENT(BackgroundChangeOverlayController, Component)

public:
    void Show() { SetActive(true); }
    void OnShowed() { overlayDidFinishAppearing(); }
    void OnHided();

    Callback<> overlayDidFinishAppearing;
    Callback<> overlayDidFinishDisappearing;
};
