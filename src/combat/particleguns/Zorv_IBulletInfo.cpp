/*
 * Brings a gun's damage numbers to a hit and works out what the hit does. One Init fills a carrier
 * from the gun, and the other copies a filled carrier into another, leaving the callbacks to
 * whoever makes the copy. A single critical roll, drawn when first needed, serves all hits of a
 * carrier until it is reset or filled again.
 */
#include "combat/particleguns/Zorv_IBulletInfo.h"

#include "combat/bullets/DamageRule.h"
#include "combat/bullets/HitEffects.h"
#include "combat/characters/ICharacterController.h"
#include "combat/particleguns/Zorv_IGunController.h"
#include "engine/core/Random.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Zorv_IBulletInfo, FIELDS(myStyle, canExplode, damagedBeforeExploding, canPenetrated));

// Dropping the links and callbacks keeps a reused carrier from calling back into its previous use.
// The style and the explode and penetrate flags stay.
void Zorv_IBulletInfo::ResetData() {
    isInstalled = false;
    hasSetCritical = false;
    _tmpTyLeCritical = 0;
    parameterBonusFromHost = nullptr;
    whoShot = nullptr;
    whichGun = nullptr;
    callbackSelfDestruction = nullptr;
    callbackRemoveFromSaveListBulletOfGun = nullptr;
    callbackShowEffectHit = nullptr;
    callbackShowEffectCritical = nullptr;
    callbackCreateExplosion = nullptr;
}

void Zorv_IBulletInfo::Init(const Zorv_IBulletInfo* bulletInfoOther) {
    if (!bulletInfoOther) return;
    const Zorv_IBulletInfo& other = *bulletInfoOther;
    isInstalled = true;
    whoShot = other.whoShot;
    whichGun = other.whichGun;
    canExplode = other.canExplode;
    canPenetrated = other.canPenetrated;
    damagedBeforeExploding = other.damagedBeforeExploding;
    valueDetail = other.valueDetail;
    // A roll already drawn comes along, so the copy decides its criticals with the same number.
    hasSetCritical = other.hasSetCritical;
    _tmpTyLeCritical = other._tmpTyLeCritical;
    parameterBonusFromHost = other.parameterBonusFromHost;
}

void Zorv_IBulletInfo::Init(Zorv_IGunController* gun) {
    if (!gun) return;
    isInstalled = true;
    whichGun = gun;
    whoShot = gun->whoShot;
    valueDetail = {
        .element = gun->gunBasicValueDetail.element,
        .damageBasic = gun->currentDamage(),
        .armorPierceDamage = gun->currentArmorPierceDamage(),
        .criticalChance = gun->currentCriticalChance(),
        .freezingChance = gun->currentFreezingChance(),
        .timeFreezing = gun->currentTimeFreezing(),
        .slowChance = gun->currentSlowChance(),
        .timeSlow = gun->currentTimeSlow(),
        .percentSpeedSlow = gun->currentPercentSpeedSlow(),
        .poisonChance = gun->currentPoisonChance(),
        .timePoison = gun->currentTimePoison(),
        .damagePoison = gun->currentDamagePoison(),
    };
    hasSetCritical = false;
    _tmpTyLeCritical = 0;
    parameterBonusFromHost = gun->parameterBonus;
}

float Zorv_IBulletInfo::GetTotalDamage(const ICharacterController& target, Vec2 posOfHit, bool getArmorPierceDamage) {
    // The floor of 1 applies before the element. Base 10 with an element ratio of 0.5 gives 15,
    // and one critical adds another 15 for a total of 30.
    const float base = std::max(getArmorPierceDamage ? valueDetail.armorPierceDamage : valueDetail.damageBasic, 1.0f);
    const float damage = base * GetDamageBonusFromElement(target);
    SetCritical();
    const int criticals = CriticalCount(valueDetail.criticalChance, _tmpTyLeCritical);
    damageCritical = damage * static_cast<float>(criticals);
    // No target is passed, so the effect is placed at the point of the hit.
    if (criticals > 0) callbackShowEffectCritical(nullptr, posOfHit);

    // Rounds up, and the floor still matters when the element multiplier is 0 or less.
    const float total = std::max(std::ceil(damage + damageCritical), 1.0f);
    if (getArmorPierceDamage) ShowArmorDamage(total, {posOfHit, 0});
    return total;
}

float Zorv_IBulletInfo::GetArmorPierceDamage(const ICharacterController& target, Vec2 posOfHit) {
    return GetTotalDamage(target, posOfHit, true);
}

float Zorv_IBulletInfo::GetDamageBonusFromElement(const ICharacterController& target) const {
    return 1 + ElementBonusRatio(valueDetail.element, target.element);
}

void Zorv_IBulletInfo::SetCritical() {
    // The exchange sets the flag and returns its old value, so the roll is drawn on the first call
    // and kept by later ones.
    if (!std::exchange(hasSetCritical, true)) _tmpTyLeCritical = Random::Range(0.0f, 100.0f);
}
