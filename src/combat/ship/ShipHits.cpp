/*
 * Passes a contact through a series of refusals, each of which can end it. SetUpHit lets
 * immortality, a dash or a shield stop it, then hands over to SetUpDie, which either starts the
 * offer of the final dash or calls Die. SetUpForcedDie skips all of that and goes straight to Die.
 * Die changes the ship's state, starts the wreck and reports the loss of the battle.
 */
#include "combat/ship/ShipHits.h"

#include "combat/ship/AuraOfPcPlayer.h"
#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/ShieldController.h"
#include "combat/ship/ShipDeeds.h"
#include "combat/ship/ShipWreck.h"
#include "core/Constant.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/camera/ShakeController.h"
#include "gameplay/consumables/ConsumableItemManager.h"
#include "gameplay/tutorial/TutorialGamePlayManager.h"

REGISTER_COMPONENT(ShipHits, FIELDS(effect));

namespace {

constexpr float kFinalDashQuestionDelay = 0.1f;
constexpr float kDeathShake = 0.5f;
constexpr float kLossDelay = 1;

bool IsStanding(const ShieldController* shield) { return shield && shield->canProtect && !shield->IsBreaking(); }

}  // namespace

bool ShipHits::IsImmortalNow() const {
    // A breaking shield counts as immortality because a contact can last longer than one frame.
    // Without it, the obstacle that broke the shield could kill the ship a moment later.
    const GamePlayManager* battle = GamePlayManager::GetInstance();
    const auto isBreaking = [](const ShieldController* shield) { return shield && shield->IsBreaking(); };
    return isImmortal || (battle && battle->HasEnded()) || std::ranges::any_of(shields, isBreaking);
}

bool ShipHits::CanDie() const {
    if (!Ship().IsInstalled() || Ship().IsDead()) return false;
    // Set after the first check, forceDie overrides flight state, immortality and dashes, but it
    // still cannot kill a ship that is not installed or is already dead.
    if (forceDie) return true;
    return Ship().state == PcPlayerControler::State::fly && !IsImmortalNow() && !Ship().dashes().IsDashing();
}

bool ShipHits::CanProtectedByShield(bool protectAndBreakShield) {
    // With false the method only asks whether a shield would take the hit; with true it also
    // spends the first one standing.
    if (forceDie || Ship().dashes().IsDashing()) return false;
    const auto standing = std::ranges::find_if(shields, IsStanding);
    if (standing == shields.end()) return false;
    if (protectAndBreakShield) {
        Ship().ShowEffect(effect.effBreakShieldTemplate);
        (*standing)->SetUpBreakShield();
        // Asked again after the break, so with two shields standing the aura can stay lit for the
        // second.
        AuraOfPcPlayer::Show(Ship().aura().shieldAura, std::ranges::any_of(shields, IsStanding));
    }
    return true;
}

void ShipHits::SetUpHit(const Shape* killer) {
    // CanDie comes first so that a contact that could not kill anyway does not cost a shield.
    if (!CanDie() || CanProtectedByShield(true)) return;
    AudioManager::PlaySound(BattleSounds().hit);
    Ship().ShowEffect(effect.effHitTemplate);
    SetUpDie(killer);
}

void ShipHits::SetUpDie(const Shape* killer) {
    if (TutorialGamePlayManager::isShowingGamePlayTutorial) {
        return GamePlayManager::GetInstance()->tutorialGamePlayManager->ShowPanelRevive();
    }
    // While the question is pending, further contacts are dropped; otherwise each would restart
    // the delay or kill the ship before the player is asked.
    if (!CanDie() || askingForFinalDash.IsRunning()) return;

    const ConsumableItemManager* consumables = ConsumableItemManager::Instance();
    if (Ship().dashes().CanUseFinalDash() && consumables && consumables->CanUsingFinalDash()) {
        askingForFinalDash = StartRoutine(DoActionWaitAndAskForUsingFinalDash(kFinalDashQuestionDelay));
        return;
    }
    Die(killer && killer->HasTag(Constant::tagMeteor));
}

Routine ShipHits::DoActionWaitAndAskForUsingFinalDash(float seconds) {
    Ship().canTouch = false;
    co_await Seconds(seconds);
    Ship().canTouch = true;
    ConsumableItemManager::Instance()->AskForUsingFinalDash();
}

void ShipHits::SetUpForcedDie() {
    if (!Ship().IsDead()) Die(false);
}

void ShipHits::Die(bool byMeteor) {
    PcPlayerControler& ship = Ship();
    ship.state = PcPlayerControler::State::die;
    // A forced death can come during the delay. Left running, the routine would turn touch on
    // again and offer a dash to a wreck.
    askingForFinalDash.Stop();
    ship.dashes().Abort();
    ship.powerUps().StopUsingMagnetItem();

    if (ShakeController* shake = ShakeController::OfMainCamera()) shake->SetUpShakeWorldPoint(0, kDeathShake);
    ship.ShowEffect(effect.effDieTemplate);
    AudioManager::PlaySound(BattleSounds().playerDie);
    if (byMeteor) {
        Require<ShipWreck>().FlyToCameraAndDestroy();
        CountDeed(ShipDeed::DieByMeteor);
    } else {
        Require<ShipWreck>().KnockUpAndDestroy();
    }
    if (GamePlayManager* battle = GamePlayManager::GetInstance()) {
        battle->SetUpEndGame(GamePlayManager::StatusEndGame::lose, kLossDelay);
    }
}
