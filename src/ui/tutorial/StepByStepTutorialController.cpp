/*
 * Runs the one lesson that the profile calls for and then puts its own object away. A lesson waits
 * for the league panel, then alternates between FocusOn, which ends with the tap on the overlay,
 * and a direct call of the handler behind the real button. The profile is moved on after a
 * lesson's last tap, so one that is broken off stays due.
 */
#include "ui/tutorial/StepByStepTutorialController.h"

#include "core/application/ApplicationManager.h"
#include "core/widgets/AlertPanel.h"
#include "data/DataManager.h"
#include "data/records/Zorv_MissionData.h"
#include "data/records/Zorv_ShipData.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Registration.h"
#include "meta/league/LeaderboardController.h"
#include "ui/home/HomeScreenController.h"
#include "ui/navigation/PanelNavigationController.h"
#include "ui/ships/ShipPanelController.h"
#include "ui/tutorial/ForceClickController.h"

REGISTER_COMPONENT(StepByStepTutorialController, FIELDS(blockInteractionMask, forcedClickController, playHint, shipHint,
                                                        upgradeHint, secondShipHint, browseHint, unlockHint));

namespace {
constexpr float kStartDelay = 0.2f;
constexpr float kSecondShipDelay = 0.3f;

bool CanUnlockSecondShip() {
    const auto& ships = Profile().shipData().listShipDetail;
    // The size is tested first, so that index 1 exists. Diamonds equal to the price are enough.
    return ships.size() > 1 && !ships[1]->isUnLocked && Profile().diamond >= ships[1]->myInfo()->unlockPriceInfo;
}
}  // namespace

Routine StepByStepTutorialController::Show() {
    // The mask is up during the start delay too, while isPlaying() is still false.
    blockInteractionMask->SetActive(true);
    co_await Seconds(kStartDelay);
    SetPlaying(true);
    co_await CheckForTutorial();
    // Reached as well when no lesson was due or TeachSecondShip gave up, so the mask and the back
    // key are released on those paths too.
    SetPlaying(false);
    SetActive(false);
}

Routine StepByStepTutorialController::CheckForTutorial() {
    // The second ship's flag counts only once the stage is past both the first battle and the
    // upgrade.
    if (Profile().tutorialStage == TutorialStage::Play1stGame) {
        co_await TeachFirstBattle();
    } else if (Profile().tutorialStage == TutorialStage::Upgrade) {
        co_await TeachUpgrade();
    } else if (Profile().needShowEvolveTutorial) {
        co_await TeachSecondShip();
    }
}

Routine StepByStepTutorialController::TeachFirstBattle() {
    co_await WaitForLeaderboardPanelAndAllOfflinePopup();
    co_await FocusOn(LeaguePanel().buttonPlay->Object(), playHint);
    LeaguePanel().StopRoutines();
    LeaguePanel().OnButtonStartClicked();
    Profile().tutorialStage = TutorialStage::Upgrade;
}

Routine StepByStepTutorialController::TeachUpgrade() {
    co_await WaitForLeaderboardPanelAndAllOfflinePopup();
    co_await LeadToShipPanel(shipHint);
    co_await FocusOn(ShipPanel().btnUpgrade(), upgradeHint);
    ShipPanel().OnButtonUpgradeClicked();
    Profile().tutorialStage = TutorialStage::None;
    Profile().missionData().CheckAndGenerateMissions();
}

Routine StepByStepTutorialController::TeachSecondShip() {
    co_await Seconds(kSecondShipDelay);
    co_await WaitForLeaderboardPanelAndAllPopup();
    // Asked after the wait, in which the player may have spent diamonds. Leaving here keeps
    // needShowEvolveTutorial set, so the lesson stays due.
    if (!CanUnlockSecondShip()) co_return;

    co_await LeadToShipPanel(secondShipHint);
    co_await FocusOn(ShipPanel().rightButton->Object(), browseHint);
    ShipPanel().ScrollToNextShip();
    co_await FocusOn(*ShipPanel().btnUnlock, unlockHint);
    ShipPanel().OnButtonUnlockClicked();
    Profile().needShowEvolveTutorial = false;
}

Routine StepByStepTutorialController::WaitForLeaderboardPanel(bool andOnlinePopups) {
    // Released for the wait, since the player has to be able to close the popups that it waits
    // for.
    SetPlaying(false);
    co_await Until([andOnlinePopups] {
        // The cast gives null while another panel is on top, and the wait goes on.
        const auto* league = dynamic_cast<const LeaderboardController*>(Stack().topPanel());
        return league && !Stack().isTransitioning() && !AlertPanel::isShowing() && league->isShowedOfflinePopup &&
               (league->isShowedOnlinePopup || !andOnlinePopups);
    });
    SetPlaying(true);
}

// The hint is taken by value because a reference parameter of a coroutine may dangle once it is
// suspended.
Routine StepByStepTutorialController::LeadToShipPanel(std::string hint) {
    co_await FocusOn(LeaguePanel().buttonShip->Object(), hint);
    LeaguePanel().StopRoutines();
    LeaguePanel().OnClickButtonShip();
    // The steps that follow call ShipPanel(), which needs the ship panel on top of the stack.
    co_await Until([] { return !Stack().isTransitioning(); });
}

Routine StepByStepTutorialController::FocusOn(SceneObject& button, const std::string& hint) {
    forcedClickController->SetHint(hint);
    return forcedClickController->ShowFocusOnRectTransform(&UiRect::Of(button));
}

void StepByStepTutorialController::SetPlaying(bool value) {
    playing = value ? this : nullptr;
    blockInteractionMask->SetActive(value);
    ApplicationManager::BlockBackKey(this, value);
}

PanelNavigationController& StepByStepTutorialController::Stack() {
    return *HomeScreenController::Instance()->contentNavigationController;
}

LeaderboardController& StepByStepTutorialController::LeaguePanel() {
    // Valid only while the league panel is on top, so the lessons wait for it first.
    return Stack().topPanel()->Require<LeaderboardController>();
}

ShipPanelController& StepByStepTutorialController::ShipPanel() {
    return Stack().topPanel()->Require<ShipPanelController>();
}
