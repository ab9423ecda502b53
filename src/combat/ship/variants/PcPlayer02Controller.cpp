/*
 * Puts a revival in front of the usual death. The collider sends a lethal contact to SetUpRevive
 * while canRevive holds and no shield stands, and otherwise to the ship's hits. The routine hides
 * the ship, pauses the whole team's guns, brings both back and clears canRevive last.
 */
#include "combat/ship/variants/PcPlayer02Controller.h"

#include "combat/ship/PcPlayerManager.h"
#include "engine/scene/Registration.h"
#include "gameplay/field/MyCollider2D.h"

REGISTER_COMPONENT(PcPlayer02Controller, FIELDS(explosionReviveTemplate, trailEffect));
REGISTER_COMPONENT(PcPlayer02CheckCollider);

namespace {

constexpr float kAbsentSeconds = 1;
constexpr float kGraceSeconds = 1;

}  // namespace

void PcPlayer02Controller::SetUpRevive() {
    // Contacts during a revival end here, because the running routine blocks a second start.
    if (hits().CanDie() && canRevive && !actionRevive.IsRunning()) actionRevive = StartRoutine(DoActionRevive());
}

Routine PcPlayer02Controller::DoActionRevive() {
    ShowEffect(hits().effect.effHitTemplate);
    if (guns().isUsingDoubleBullet()) guns().ResetToMainGun();
    powerUps().StopUsingMagnetItem();
    powerUps().StopUsingDoubleScore();
    SetPresent(false);
    PcPlayerManager::GetInstance()->PauseShotAll();
    co_await Seconds(kAbsentSeconds);

    SetPresent(true);
    // A dash that has begun meanwhile opens fire itself when it ends.
    if (!dashes().IsSpeedingUp()) PcPlayerManager::GetInstance()->ResumeShotAll();
    SetOffExplosion(explosionReviveTemplate);
    co_await Seconds(kGraceSeconds);
    // Cleared only after the grace time: a contact at second 0 leaves the ship absent until 1 and
    // protected by the revival until 2.
    canRevive = false;
}

void PcPlayer02Controller::SetPresent(bool isPresent) {
    canTouch = isPresent;
    body->SetActive(isPresent);
    colliderOfPermanentMagnet->SetActive(isPresent);
    if (trailEffect) trailEffect->SetActive(isPresent);
}

// The player may leave the battle in mid-revival.
void PcPlayer02Controller::OnWrecked() {
    // The routine could otherwise bring back touch and gunfire after the wreck. The body is shown
    // again because it may be hidden at that moment.
    actionRevive.Stop();
    body->SetActive(true);
    if (trailEffect) trailEffect->SetActive(false);
}

void PcPlayer02CheckCollider::XuLyVaCham(Shape& other) {
    if (!IsLethal(other)) return;
    auto& ship = pcPlayerController->Require<PcPlayer02Controller>();
    // Only asks about the shield; SetUpHit is what spends it.
    if (ship.canRevive && !ship.hits().CanProtectedByShield(false)) {
        ship.SetUpRevive();
    } else {
        ship.hits().SetUpHit(&other);
    }
}
