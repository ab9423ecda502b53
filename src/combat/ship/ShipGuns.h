// The ship's five guns: its own, and the four that a pick-up fits for a while with random passive skills. Items call
// the OnCollect operations; firing is started and stopped through the team manager.
#pragma once

#include <vector>

#include "combat/ship/ShipPart.h"
#include "combat/ship/TimedPower.h"
#include "data/config/CombatTypes.h"
#include "data/config/GunPassiveSkillInfo.h"

class GunControler;

class ShipGuns : public ShipPart {
    COMPONENT(ShipGuns, ShipPart)

public:
    void InstallGun();

    void StartShot();
    void StopShot();
    void PauseShot();
    void ResumeShot();

    void OnCollectRiffleGun(GunRarity rarity);
    void OnCollectLaserGun(GunRarity rarity);
    void OnCollectSpreadGun(GunRarity rarity);
    void OnCollectTripleGun(GunRarity rarity);
    void OnCollectLevelUpItem();
    void OnCollectFireRateUpItem();
    void ResetToMainGun();

    // A pick-up gun is fitted.
    bool isUsingDoubleBullet() const { return dualGun.IsOn(); }
    float timeUseDualGun() const;

    Handle<GunControler> mainGun;
    Handle<GunControler> riffleGun;
    Handle<GunControler> tripleGun;
    Handle<GunControler> laserGun;
    Handle<GunControler> spreadGun;

    Handle<GunControler> currentGun;
    std::vector<Handle<GunControler>> guns;
    std::vector<Handle<GunControler>> subGuns;  // From the passive skills of the current gun.
    GunRarity gunRarity = GunRarity::Normal;
    std::vector<GunPassiveSkillInfo> gunPassiveSkills;
    // Steps gained from pick-ups in this battle.
    int temporaryGunLevelAddition = 0;
    int temporaryfireRateLevelAddition = 0;

private:
    void FitPickUpGun(GunControler& gun, GunRarity rarity);
    void WaitAndResetToMainGun();
    void ChangeToGun(GunControler& gun);
    void InstallLevelAndPassiveSkillMainGun();
    void GeneratePassiveSkills(GunRarity rarity);
    void AddSubGun(Template gunTemplate);

    void OpenFire();
    Routine StartGuns();

    // Gives a gun the ship's power, bonuses and level, and a range if it has none.
    void Arm(GunControler& gun) const;
    void ApplyFireRate();
    int BulletLevel() const;

    TimedPower dualGun;
    RoutineHandle gunStarts;
    bool isPaused = false;
};
