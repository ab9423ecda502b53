/*
 * Switches its streams on and off with the firing permission, so a pause halts the emission
 * itself, while the routine merely repeats the shot sound.
 */
#include "combat/particleguns/Zorv_GunParticleNonStopController.h"

#include "combat/particleguns/CheckLogicGamePlay.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Zorv_GunParticleNonStopController);

void Zorv_GunParticleNonStopController::ResetData() {
    hasSetBulletInfo = false;
    ParticleStreamGun::ResetData();
}

void Zorv_GunParticleNonStopController::SetBulletInfo(bool setAgain) {
    // Later starts keep the carrier as first filled, and SetInfoAgain gets past this by passing
    // true.
    if (!isInstalled || (hasSetBulletInfo && !setAgain)) return;
    ParticleStreamGun::SetBulletInfo(setAgain);
    hasSetBulletInfo = true;
}

Routine Zorv_GunParticleNonStopController::DoActionPlaySfxShot() {
    while (sfxShot) {
        if (CheckLogicGamePlay::CanAttack(this)) {
            co_await Seconds(ShotInterval());
            PlayShotSound();
        }
        // Yields even when the gun may not attack, or a paused gun would loop here forever.
        co_await NextFrame();
    }
}

void Zorv_GunParticleNonStopController::OnCanShotChanged() {
    for (const Zorv_GunParticleInfo& stream : guns) {
        if (stream.gunDetail) canShot ? stream.gunDetail->Play() : stream.gunDetail->Stop();
    }
}
