/*
 * Copies an owner's damage bonuses and element into one gun. The bonuses are assigned, not added,
 * so a repeated call does not pile them up.
 */
#include "combat/ship/CharactorParameterBonus.h"

#include "combat/guns/IGunController.h"

void CharactorParameterBonus::ApplyTo(IGunController& gun) const {
    gun.bonusFromOwner.percentDamageBonus = percentDamageBonus;
    gun.bonusFromOwner.criticalChanceBonus = criticalChanceBonus;
    gun.bonusFromOwner.armorPierceDamageBonus = armorPierceDamageBonus;

    // If several flags are set the last one wins, dark before lightning, ice and fire. With none,
    // the gun keeps its element.
    if (applyFireElementToGun) gun.elementOfBullet = BulletElement::fire;
    if (applyIceElementToGun) gun.elementOfBullet = BulletElement::ice;
    if (applyLightningElementToGun) gun.elementOfBullet = BulletElement::lightning;
    if (applyDarkElementToGun) gun.elementOfBullet = BulletElement::dark;
}
