/*
 * Runs the shield on two routines that start together at a break: Break ends the protection and
 * Rebuild restores it. canProtect stays true while the break lasts, and a pause holds back only
 * the rebuilding.
 */
#include "combat/ship/ShieldController.h"

#include "combat/ship/AuraOfPcPlayer.h"
#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ShieldController);

namespace {

// In seconds. The ship is mortal for at least the first of these between a break and the rebuilding.
constexpr float kShortestGap = 1;
constexpr float kLongestBreak = 2;

}  // namespace

void ShieldController::Install(float secondsToRebuild) {
    if (std::exchange(isInstalled, true)) return;
    canProtect = true;
    timeDelayToCreateShieldAgain = std::max(secondsToRebuild, kShortestGap);
}

void ShieldController::SetUpBreakShield() {
    if (!canProtect || IsBreaking()) return;
    AudioManager::PlaySound(BattleSounds().breakShield);
    actionBreakShield = StartRoutine(Break());
    SetUpCreateShieldAgain();
}

Routine ShieldController::Break() {
    // A rebuild time of 10 gives a break of min(2, 9) = 2 seconds; 1.5 gives 0.5. Install keeps
    // the time at 1 or more, so the wait is not negative.
    co_await Seconds(std::min(kLongestBreak, timeDelayToCreateShieldAgain - kShortestGap));
    canProtect = false;
}

void ShieldController::SetUpCreateShieldAgain() {
    if (isInstalled && !actionCreateShield.IsRunning()) actionCreateShield = StartRoutine(Rebuild());
}

Routine ShieldController::Rebuild() {
    for (float waited = 0; waited < timeDelayToCreateShieldAgain;) {
        co_await NextFrame();
        // Time is added frame by frame so that a pause keeps what has been waited already.
        if (canCreateShieldAgain) waited += Time::Delta();
    }
    const PcPlayerControler* ship = PcPlayerManager::CurrentShip();
    if (!ship || ship->IsDead()) co_return;
    AudioManager::PlaySound(BattleSounds().createShield);
    canProtect = true;
    AuraOfPcPlayer::Show(ship->aura().shieldAura, true);
}
