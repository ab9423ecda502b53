// The base of the particle gun framework's guns. Such a gun takes its values from a weapon parameter record, can be
// hurried or slowed, and gives each particle a trigger box with a damage carrier. It works in the X-Y plane. Play uses
// none of them; the scene Dev/ParticleGuns shows them.
#pragma once

#include <memory>

#include "combat/bullets/BulletElement.h"
#include "data/config/StatusEffectInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class ICharacterController;
struct CharactorParameterBonus;
struct Zorv_IParameterInfo;

struct GunValueDetail {
    BulletElement element = BulletElement::normal;
    Sprite bulletSprite;
    Template bulletPrefab;
    float damage = 0;
    float sizeOfBullet = 0;
    float armorPierceDamage = 1;
    float atkSpeed = 0;  // Shots a second.
    float criticalChance = 0;
    FreezeStatusEffectInfo freezeStatusEffect;
    PoisonStatusEffectInfo poisonStatusEffect;
};
BOOST_DESCRIBE_STRUCT(GunValueDetail, (),
                      (element, bulletSprite, bulletPrefab, damage, sizeOfBullet, armorPierceDamage, atkSpeed,
                       criticalChance, freezeStatusEffect, poisonStatusEffect))

class Zorv_IGunController : public Component {
    COMPONENT(Zorv_IGunController, Component)

public:
    enum class State { none, shot };
    enum class TypeGun { normal, particle, laser };

    virtual TypeGun typeGun() const { return TypeGun::normal; }
    virtual float currentRangeShot() const { return storedRange; }
    virtual void SetCurrentRangeShot(float range) { storedRange = range; }
    virtual float currentSpeedOfBullet() const { return storedSpeed; }
    virtual void SetCurrentSpeedOfBullet(float speed) { storedSpeed = speed; }

    virtual void ResetData() {}
    virtual void Install(ICharacterController* /*owner*/, const Zorv_IParameterInfo* /*parameterInfo*/, int /*level*/) {
    }
    virtual void SetInfoAgain() {}
    virtual void SetUpShot() {}
    virtual void SetUpStopShot() {}
    virtual void PauseShot() {}
    virtual void ResumeShot() {}
    virtual void SetUpPowerShot() {}
    virtual void StopPowerShot() {}
    virtual void SetElementBulletAgain(BulletElement /*element*/) {}

    // Both ratios are 1 for normal.
    virtual void SetUpTempoShotInfo(float /*ratio*/) {}
    virtual void SetTempoShotAgain() {}
    virtual void SetUpSpeedScaleOfBulletInfo(float /*ratio*/) {}
    virtual void SetSpeedScaleOfBulletAgain() {}
    void SetTempoShotNormal();
    void SetSpeedScaleOfBulletNormal();

    void SetParameterBonusFromHost(std::shared_ptr<const CharactorParameterBonus> bonus);
    void SetSfxShot(AudioClip clip) { sfxShot = clip; }

    float currentDamage() const;
    float currentArmorPierceDamage() const { return gunBasicValueDetail.armorPierceDamage; }
    float currentCriticalChance() const;
    float currentAtkSpeed() const { return gunBasicValueDetail.atkSpeed; }
    // Seconds, before the tempo.
    float timeDelayToShot() const;

    // All 0 until the gun is installed.
    float currentFreezingChance() const { return Freeze().currentFreezingChance(); }
    float currentTimeFreezing() const { return Freeze().currentTimeFreezing(); }
    float currentSlowChance() const { return Freeze().currentSlowChance(); }
    float currentTimeSlow() const { return Freeze().currentTimeSlow(); }
    float currentPercentSpeedSlow() const { return Freeze().currentPercentSpeedSlow(); }
    float currentPoisonChance() const { return Poison().currentPoisonChance(); }
    float currentTimePoison() const { return Poison().currentTimePoison(); }
    float currentDamagePoison() const { return Poison().currentDamagePoison(); }

    GunValueDetail gunBasicValueDetail;
    AudioClip sfxShot;

    State currentState = State::none;
    bool canShot = false;  // False while paused.
    bool isInstalled = false;
    int levelOfBullet = 0;
    Handle<ICharacterController> whoShot;
    std::shared_ptr<const CharactorParameterBonus> parameterBonus;
    float speedOfBulletScale = 1;
    float tempoShot = 1;

protected:
    // The critical chance keeps its configured value.
    void TakeValues(const Zorv_IParameterInfo* parameterInfo, int level);

private:
    FreezeStatusEffectInfo Freeze() const;
    PoisonStatusEffectInfo Poison() const;

    float storedRange = 0;
    float storedSpeed = 0;
};
