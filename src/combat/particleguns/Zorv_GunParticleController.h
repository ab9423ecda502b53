// The framework's volley gun: at each beat of its attack speed, every active stream emits a handful of particles.
#pragma once

#include "combat/particleguns/ParticleStreamGun.h"

class Zorv_GunParticleController : public ParticleStreamGun {
    COMPONENT(Zorv_GunParticleController, ParticleStreamGun)

public:
    // Both are those of the first stream. A new speed keeps the range.
    float currentRangeShot() const override;
    void SetCurrentRangeShot(float range) override;
    float currentSpeedOfBullet() const override;
    void SetCurrentSpeedOfBullet(float speed) override;

    Sprite currentBulletTexture() const { return gunBasicValueDetail.bulletSprite; }
    void SetCurrentBulletTexture(Sprite sprite);

    void ResetData() override;
    void SetUpSpeedScaleOfBulletInfo(float ratio) override;
    // Fires from the first streams only, optionally lined up side by side around the gun.
    void SetUpShotWithNumGun(int numGun, bool arrangeGunsAgain);

    void OnWake() override { ResetData(); }

    int numGunActive = 1;
    int numBulletPerShot = 1;

protected:
    Routine DoActionShot() override;
    void OnInstalled() override;

private:
    ParticleEmitter* FirstStream() const;
};
