/*
 * Carries a stream gun from install through shooting to stop, with tempo and speed scale worked
 * out from each stream's saved values. Install comes first, since a start does nothing without it.
 * A start offers the carrier the gun's values, reapplies both scales, permits firing and then
 * launches the firing routine. A stop or reset ends that routine and withdraws the permission,
 * while pause and resume change the permission alone.
 */
#include "combat/particleguns/ParticleStreamGun.h"

#include "combat/characters/ICharacterController.h"
#include "combat/particleguns/Zorv_IBulletInfo.h"
#include "combat/particleguns/Zorv_ParticleSystemTrigger.h"
#include "core/audio/AudioManager.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ParticleStreamGun, FIELDS(myBulletInfo, guns));

void Zorv_GunParticleInfo::BackUpGunDetail() {
    // Only the middle of each range is kept, so the spread around it plays no part in later
    // scaling.
    if (gunDetail) gunDetailSaved = {gunDetail->speed.Middle(), gunDetail->lifetime.Middle()};
}

void Zorv_GunParticleInfo::LoadGunDetailFromDataSaved() const {
    if (!gunDetail) return;
    gunDetail->speed = gunDetailSaved.startSpeed;
    gunDetail->lifetime = gunDetailSaved.startLifetime;
}

void ParticleStreamGun::ResetData() {
    StopRoutines();
    isInstalled = false;
    currentState = State::none;
    speedOfBulletScale = 1;
    tempoShot = 1;
    if (myBulletInfo) myBulletInfo->ResetData();
    SetCanShot(false);
}

void ParticleStreamGun::Install(ICharacterController* owner, const Zorv_IParameterInfo* parameterInfo, int level) {
    if (std::exchange(isInstalled, true)) return;
    levelOfBullet = level;
    whoShot = owner;
    TakeValues(parameterInfo, level);
    // Saved on the first install only, and ResetData leaves this flag set: by a later install the
    // emitters may hold scaled values, which must not replace the saved ones.
    if (!std::exchange(hasInstalledGunParticleInfo, true)) {
        for (Zorv_GunParticleInfo& stream : guns) {
            stream.BackUpGunDetail();
            if (stream.myParticleSystemTrigger) stream.myParticleSystemTrigger->Install();
        }
    }
    OnInstalled();
}

void ParticleStreamGun::SetBulletInfo(bool) {
    if (isInstalled && myBulletInfo) myBulletInfo->Init(this);
}

void ParticleStreamGun::SetUpShot() {
    // A second start would run another routine beside the first and double the shots.
    if (!isInstalled || currentState == State::shot) return;
    currentState = State::shot;
    SetBulletInfo(false);
    SetTempoShotAgain();
    SetSpeedScaleOfBulletAgain();
    SetCanShot(true);
    StartRoutine(DoActionShot());
}

void ParticleStreamGun::SetUpStopShot() {
    if (currentState != State::shot) return;
    currentState = State::none;
    StopRoutines();
    SetCanShot(false);
}

void ParticleStreamGun::PauseShot() {
    if (currentState == State::shot) SetCanShot(false);
}

void ParticleStreamGun::ResumeShot() {
    if (currentState == State::shot) SetCanShot(true);
}

void ParticleStreamGun::SetCanShot(bool value) {
    canShot = value;
    OnCanShotChanged();
}

void ParticleStreamGun::SetUpTempoShotInfo(float ratio) {
    // The ratio must be above 0 because both the shot interval and the lifetime are divided by it.
    if (ratio <= 0 || !isInstalled) return;
    tempoShot = ratio;
    SetTempoShotAgain();
}

void ParticleStreamGun::SetTempoShotAgain() {
    if (!hasInstalledGunParticleInfo) return;
    for (const Zorv_GunParticleInfo& stream : guns) {
        // Starting from the saved life keeps repeated calls from adding up: 3 seconds at tempo 2
        // gives 1.5 however often this runs.
        if (stream.gunDetail) stream.gunDetail->lifetime = stream.gunDetailSaved.startLifetime / tempoShot;
    }
}

void ParticleStreamGun::SetSpeedScaleOfBulletAgain() {
    if (!hasInstalledGunParticleInfo) return;
    for (const Zorv_GunParticleInfo& stream : guns) {
        if (stream.gunDetail) stream.gunDetail->speed = stream.gunDetailSaved.startSpeed * speedOfBulletScale;
    }
}

void ParticleStreamGun::PlayShotSound() const {
    if (sfxShot) AudioManager::PlaySound(sfxShot);
}
