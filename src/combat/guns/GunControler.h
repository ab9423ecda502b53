// The base of every gun that fires pooled bullets: a table of levels, and a routine that fires volleys on a timer until
// the gun is stopped or has reached its limit. What one volley is, each variant says in FireVolley. The gun's object
// points along the field, +Z being up the screen.
#pragma once

#include <span>

#include "combat/guns/IGunController.h"
#include "combat/guns/LevelTable.h"
#include "data/config/GunPassiveSkillInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/tween/Easing.h"

class BulletControler;
class FindTargetController;

class GunControler : public IGunController {
    COMPONENT(GunControler, IGunController)

public:
    float CurrentRangeShot() const override { return bulletFlyingRange; }
    void SetCurrentRangeShot(float range) override { bulletFlyingRange = range; }

    // May be called again at any time; it does not restart the firing.
    void Install(int newLevelOfBullet) override;
    void TakeParameters(const Zorv_DefaultParameterInfo& parameters, int lvBullet) override;
    // Replaces `bonusFromPassiveSkill`.
    void ApplyPassiveSkill(std::span<const GunPassiveSkillInfo> skills);
    void SetSfxShot(AudioClip clip);
    void SetParentOfBullet(SceneObject* parent) { parentOfBullet = parent; }

    // Fires the first volley at once. A gun that is firing starts over.
    void SetUpShot() override { SetUpShot(Ease::Linear); }
    void SetUpShot(Ease easeType);
    void SetUpStopShot() override;
    // A paused gun keeps its rhythm and skips its volleys.
    void PauseShot() override;
    void ResumeShot() override;
    void Reset();

    // The bullet and the muzzle effect of the current level and element.
    Template CurrentBulletPrefab() const;
    Template effShot() const;

    void Validate() const override;
    void OnWake() override;

    float weaponAttackPower = 100;  // Percent of the level's damage.
    float weaponAttackSpeed = 1;    // Only machine and spread guns heed it.
    LevelTable<BulletType> bulletLevelInfo;
    float bulletFlyingSpeed = 1;
    float bulletFlyingRange = 0;
    int bulletQuantityPerShot = 1;
    int numShotLoop = -1;  // Volleys before it stops by itself; negative for no limit.
    float timeDelayBetweenShots = 1;
    bool canPenetrated = false;
    AudioClip sfxShot;
    float slowRatio = 0;

    float remoteConfigAttackPowerMultiplier = 1;
    float remoteConfigAttackSpeedMultiplier = 1;
    float remoteConfigBulletSpeedMultiplier = 1;
    float timeDelayToShotMultiplier = 1;
    float additionalSpeed = 0;  // 0.1 makes the bullets a tenth faster.
    Template bulletPrefab;
    Handle<SceneObject> targetLocked;
    bool isShooting = true;
    int countTimeShot = 0;

protected:
    virtual Routine FireVolley(Ease easeType);
    // Asked each frame once a volley is due.
    virtual bool IsReadyToFire() { return true; }
    virtual float VolleyDelay() const;

    // The shot's sound and the muzzle effect, unless there is nothing to fire.
    void AnnounceShot(int bulletCount = 1);
    void ShowMuzzleEffect() const;

    // Asks the finder, if there is one. Gives the target only if it is alive.
    SceneObject* LockTarget();
    // Turn the gun to a live target: the first also up or down, the second only along the field.
    void PointAtTarget();
    void SteerAtTarget();

    float BulletSpeed() const;
    // Where bullet `index` of a row of `count` starts: side by side, just ahead of the gun.
    Vec3 PlaceInRow(int index, int count) const;
    // Both give a bullet that is installed but not yet flying. The second is bound one range on, at the same height.
    BulletControler& SpawnBullet(Vec3 start, Quat rotation, Vec3 destination, float speed) const;
    BulletControler& SpawnLevelBullet(Vec3 start, Quat direction, float speed) const;
    // Fires one bullet somewhere within a cone. The gun's yaw counts twice here: turned by 30 degrees it fires at 60,
    // and turned round it still fires up the field.
    void FireScattered(Vec3 start, float cone, Ease easeType) const;

private:
    Routine Shot(Ease easeType);
    bool HasFiredItsLimit() const { return numShotLoop >= 0 && countTimeShot >= numShotLoop; }

    RoutineHandle shotAction;
    Handle<SceneObject> parentOfBullet;
    Handle<FindTargetController> findTargetController;
};
