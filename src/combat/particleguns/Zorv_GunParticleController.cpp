/*
 * Fires in volleys: a routine wakes once per shot interval and has the first numGunActive streams
 * emit a burst. The first stream also stands for the whole gun when range or bullet speed is asked
 * for or set, with range being speed times lifetime. Size and sprite go to the inactive streams as
 * well, so they are ready when the active count rises.
 */
#include "combat/particleguns/Zorv_GunParticleController.h"

#include <ranges>

#include "combat/particleguns/CheckLogicGamePlay.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Zorv_GunParticleController, FIELDS(numGunActive, numBulletPerShot));

void Zorv_GunParticleController::ResetData() {
    for (const Zorv_GunParticleInfo& stream : guns) {
        // With a rate of 0 a stream emits nothing by itself, which leaves the volleys to the
        // firing routine.
        if (stream.gunDetail) stream.gunDetail->rate = 0;
    }
    ParticleStreamGun::ResetData();
}

void Zorv_GunParticleController::OnInstalled() {
    SetCurrentBulletTexture(currentBulletTexture());
    for (const Zorv_GunParticleInfo& stream : guns) {
        if (stream.gunDetail) stream.gunDetail->size = gunBasicValueDetail.sizeOfBullet;
    }
}

Routine Zorv_GunParticleController::DoActionShot() {
    while (true) {
        if (CheckLogicGamePlay::CanAttack(this)) {
            PlayShotSound();
            for (const Zorv_GunParticleInfo& stream : guns | std::views::take(numGunActive)) {
                if (stream.gunDetail) stream.gunDetail->Emit(numBulletPerShot);
            }
        }
        // The wait also runs while paused, so the beat goes on and a resumed gun fires at its next
        // beat. Attack speed 5 at tempo 2 gives 0.1 seconds.
        co_await Seconds(ShotInterval());
    }
}

void Zorv_GunParticleController::SetUpSpeedScaleOfBulletInfo(float ratio) {
    if (!isInstalled) return;
    speedOfBulletScale = ratio;
    SetSpeedScaleOfBulletAgain();
}

void Zorv_GunParticleController::SetUpShotWithNumGun(int numGun, bool arrangeGunsAgain) {
    if (!isInstalled) return;
    numGunActive = std::clamp(numGun, 0, static_cast<int>(guns.size()));
    for (int i = 0; arrangeGunsAgain && i < numGunActive; ++i) {
        if (!guns[i].gunDetail) continue;
        SceneObject& nozzle = guns[i].gunDetail->Object();
        Vec3 place = nozzle.LocalPosition();
        // Centres the row on x 0, one bullet size apart: for size 2, three streams stand at -2, 0
        // and 2, and two at -1 and 1.
        place.x = gunBasicValueDetail.sizeOfBullet * (static_cast<float>(i) - static_cast<float>(numGunActive - 1) / 2);
        nozzle.SetLocalPosition(place);
    }
}

void Zorv_GunParticleController::SetCurrentBulletTexture(Sprite sprite) {
    gunBasicValueDetail.bulletSprite = sprite;
    for (const Zorv_GunParticleInfo& stream : guns) {
        if (stream.gunDetail) stream.gunDetail->SetSprite(sprite);
    }
}

float Zorv_GunParticleController::currentRangeShot() const {
    return FirstStream() ? currentSpeedOfBullet() * FirstStream()->lifetime.Middle() : 0;
}

void Zorv_GunParticleController::SetCurrentRangeShot(float range) {
    if (ParticleEmitter* stream = FirstStream()) stream->lifetime = range / currentSpeedOfBullet();
}

float Zorv_GunParticleController::currentSpeedOfBullet() const {
    return FirstStream() ? FirstStream()->speed.Middle() : 0;
}

void Zorv_GunParticleController::SetCurrentSpeedOfBullet(float speed) {
    if (!FirstStream()) return;
    // Read before the speed changes, as it depends on it. Speed 4 and life 3 make range 12, so a
    // new speed of 6 needs life 2.
    const float range = currentRangeShot();
    FirstStream()->speed = speed;
    SetCurrentRangeShot(range);
    // The next start writes speed and life from the saved values, so without this the old ones
    // would return.
    guns.front().BackUpGunDetail();
}

ParticleEmitter* Zorv_GunParticleController::FirstStream() const {
    return guns.empty() ? nullptr : guns.front().gunDetail.Get();
}
