// Leads a new player through the home scene: to the first battle, after it to the first upgrade, and once there are
// diamonds enough to the second ship. It runs once at each start of the scene; the profile says which lesson is due.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class ForceClickController;
class LeaderboardController;
class PanelNavigationController;
class ShipPanelController;

class StepByStepTutorialController : public Component {
    COMPONENT(StepByStepTutorialController, Component)
public:
    // While the steps run, the back key does nothing.
    static bool isPlaying() { return playing != nullptr; }

    void OnStart() override { StartRoutine(Show()); }

private:
    Routine Show();
    Routine CheckForTutorial();
    Routine TeachFirstBattle();
    Routine TeachUpgrade();
    Routine TeachSecondShip();

    // These let the player answer the league panel's popups, and end with that panel on top of a still stack.
    Routine WaitForLeaderboardPanelAndAllOfflinePopup() { return WaitForLeaderboardPanel(false); }
    Routine WaitForLeaderboardPanelAndAllPopup() { return WaitForLeaderboardPanel(true); }
    Routine WaitForLeaderboardPanel(bool andOnlinePopups);
    Routine LeadToShipPanel(std::string hint);
    Routine FocusOn(SceneObject& button, std::string hint);
    void SetPlaying(bool value);

    static PanelNavigationController& Stack();
    static LeaderboardController& LeaguePanel();
    static ShipPanelController& ShipPanel();

    Handle<SceneObject> blockInteractionMask;
    Handle<ForceClickController> forcedClickController;
    std::string playHint, shipHint, upgradeHint, secondShipHint, browseHint, unlockHint;

    static inline Handle<StepByStepTutorialController> playing;  // A handle, so that it goes with the scene.
};
