// The damage carrier of the particle gun framework. Each gun has one, and each live particle a copy of it. Its rule is
// harsher than a bullet's: a critical adds the whole damage again, and no hit does less than 1.
#pragma once

#include <memory>

#include "combat/bullets/BulletInfo.h"

class ICharacterController;
class Zorv_IBulletController;
class Zorv_IGunController;
struct CharactorParameterBonus;

struct BulletValueDetail {
    BulletElement element = BulletElement::normal;
    float damageBasic = 1;
    float armorPierceDamage = 1;
    float criticalChance = 0;
    float freezingChance = 0;
    float timeFreezing = 0;
    float slowChance = 0;
    float timeSlow = 0;
    float percentSpeedSlow = 0;
    float poisonChance = 0;
    float timePoison = 0;
    float damagePoison = 0;

    void ResetData() { *this = {.element = element}; }
};

class Zorv_IBulletInfo : public Component {
    COMPONENT(Zorv_IBulletInfo, Component)

public:
    using Element = BulletElement;
    using BulletStyle = BulletInfo::BulletStyle;

    // Leaves the numbers as they are.
    void ResetData();
    void Init(const Zorv_IBulletInfo* bulletInfoOther);
    void Init(Zorv_IGunController* gun);

    float GetTotalDamage(const ICharacterController& target, Vec2 posOfHit, bool getArmorPierceDamage);
    float GetArmorPierceDamage(const ICharacterController& target, Vec2 posOfHit);
    // The multiplier of this element against the target's.
    float GetDamageBonusFromElement(const ICharacterController& target) const;
    // Draws the roll unless it has been drawn.
    void SetCritical();

    bool canFreezeEnemy() const { return valueDetail.timeFreezing > 0; }
    bool canSlowEnemy() const { return valueDetail.timeSlow > 0; }
    bool canPoisonedEnemy() const { return valueDetail.timePoison > 0; }

    BulletStyle myStyle = BulletStyle::normal;
    bool canExplode = false;
    bool damagedBeforeExploding = false;
    bool canPenetrated = false;

    bool isInstalled = false;
    BulletValueDetail valueDetail;
    bool hasSetCritical = false;
    float _tmpTyLeCritical = 0;  // The roll, 0 to 100.
    float damageCritical = 0;    // Of the last hit.
    Handle<ICharacterController> whoShot;
    Handle<Zorv_IGunController> whichGun;
    std::shared_ptr<const CharactorParameterBonus> parameterBonusFromHost;

    // The effects take a target, or else the point of the hit.
    Callback<> callbackSelfDestruction;
    Callback<Zorv_IBulletController*> callbackRemoveFromSaveListBulletOfGun;
    Callback<SceneObject*, Vec2> callbackShowEffectHit;
    Callback<SceneObject*, Vec2> callbackShowEffectCritical;
    Callback<Zorv_IBulletInfo*, SceneObject*, Vec2> callbackCreateExplosion;
};
