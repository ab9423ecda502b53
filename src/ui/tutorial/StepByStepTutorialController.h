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
    // While a lesson runs, touches and the back key do nothing. Not while one waits for its turn.
    static bool isPlaying() { return playing != nullptr; }

    void OnStart() override { StartRoutine(Show()); }

private:
    Routine Show();
    Routine CheckForTutorial();
    Routine TeachFirstBattle();
    Routine TeachUpgrade();
    Routine TeachSecondShip();

    // These leave the screens to the player, and end with the league panel on top of a still stack, its popups over.
    Routine WaitForLeaderboardPanelAndAllOfflinePopup() { return WaitForLeaderboardPanel(false); }
    Routine WaitForLeaderboardPanelAndAllPopup() { return WaitForLeaderboardPanel(true); }
    Routine WaitForLeaderboardPanel(bool andOnlinePopups);
    Routine LeadToShipPanel(std::string hint);
    Routine FocusOn(SceneObject& button, const std::string& hint);
    void SetPlaying(bool value);

    static PanelNavigationController& Stack();
    static LeaderboardController& LeaguePanel();
    static ShipPanelController& ShipPanel();

    Handle<SceneObject> blockInteractionMask;
    Handle<ForceClickController> forcedClickController;
    std::string playHint, shipHint, upgradeHint, secondShipHint, browseHint, unlockHint;

    static inline Handle<StepByStepTutorialController> playing;  // A handle, so that it goes with the scene.
};
