// Asks the player to rate the game, and is destroyed by either answer. Only a button of the settings opens it.
#pragma once

#include "engine/scene/Component.h"

class PanelController;

class RatingPanelController : public Component {
    COMPONENT(RatingPanelController, Component)

public:
    // The player has never rated, and has flown enough battles since the last "Later".
    static bool ShouldShowRatingPanel();
    static void OpenAppStoreReviewPage();

    void OnButtonRateClicked();
    // Also the back key.
    void OnButtonRemindMeLaterClicked();

    void OnEnable() override;

private:
    Handle<PanelController> content;
};
