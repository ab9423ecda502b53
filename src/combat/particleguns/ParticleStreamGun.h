// What the framework's two guns share: their streams and carrier, the states from install to stop, and the tempo and
// speed scale, which are always applied to the values that the designer gave each stream.
#pragma once

#include <vector>

#include "combat/particleguns/Zorv_IGunController.h"

class Zorv_IBulletInfo;
class Zorv_ParticleSystemTrigger;

struct Zorv_GunDetailInfoSaved {
    float startSpeed = 0;
    float startLifetime = 0;
};

// One stream.
struct Zorv_GunParticleInfo {
    Handle<ParticleEmitter> gunDetail;
    Handle<Zorv_ParticleSystemTrigger> myParticleSystemTrigger;
    Zorv_GunDetailInfoSaved gunDetailSaved;

    void BackUpGunDetail();
    void LoadGunDetailFromDataSaved() const;
};
BOOST_DESCRIBE_STRUCT(Zorv_GunParticleInfo, (), (gunDetail, myParticleSystemTrigger))

class ParticleStreamGun : public Zorv_IGunController {
    COMPONENT(ParticleStreamGun, Zorv_IGunController)

public:
    TypeGun typeGun() const override { return TypeGun::particle; }

    void ResetData() override;
    // Ignored until the next reset.
    void Install(ICharacterController* owner, const Zorv_IParameterInfo* parameterInfo, int level) override;
    void SetInfoAgain() override { SetBulletInfo(true); }
    void SetUpShot() override;
    void SetUpStopShot() override;
    void PauseShot() override;
    void ResumeShot() override;

    // A faster tempo also shortens the particles' lives.
    void SetUpTempoShotInfo(float ratio) override;
    void SetTempoShotAgain() override;
    void SetSpeedScaleOfBulletAgain() override;

    // Hands the gun's current values to its carrier.
    virtual void SetBulletInfo(bool setAgain);

    Handle<Zorv_IBulletInfo> myBulletInfo;
    std::vector<Zorv_GunParticleInfo> guns;

protected:
    // Runs from a start to the next stop.
    virtual Routine DoActionShot() = 0;
    virtual void OnInstalled() {}
    virtual void OnCanShotChanged() {}

    float ShotInterval() const { return timeDelayToShot() / tempoShot; }
    void PlayShotSound() const;

private:
    void SetCanShot(bool value);

    bool hasInstalledGunParticleInfo = false;
};
