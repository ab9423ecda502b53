// The framework's continuous gun: its streams play for as long as it shoots, and its attack speed only times the sound.
#pragma once

#include "combat/particleguns/ParticleStreamGun.h"

class Zorv_GunParticleNonStopController : public ParticleStreamGun {
    COMPONENT(Zorv_GunParticleNonStopController, ParticleStreamGun)

public:
    void ResetData() override;
    // Once after each reset, unless `setAgain`.
    void SetBulletInfo(bool setAgain) override;

protected:
    Routine DoActionShot() override { return DoActionPlaySfxShot(); }
    void OnCanShotChanged() override;

private:
    Routine DoActionPlaySfxShot();

    bool hasSetBulletInfo = false;
};
