// Opens and closes the pause overlay, for the HUD's button, the back key and the application going to the background.
#pragma once

#include "core/popups/BaseManager.h"
#include "gameplay/overlays/PauseController.h"

class PauseManager : public BaseManager<PauseManager, PauseController> {
public:
    // Does nothing while time already stands still, or once the battle is being settled.
    static void DoShow();
    static void ResumeToPlay();
};
