/*
 * Works out and shows the hits of a particle stream. Init sets the values of the stream and picks
 * the looks of its element. GetTotalDamage then draws a roll, computes the damage, and shows
 * sparks, critical and armour number at the point of the hit.
 */
#include "combat/bullets/BulletParticleInfo.h"

#include "combat/bullets/DamageRule.h"
#include "combat/bullets/HitEffects.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Registration.h"
#include "gameplay/field/StaticObj.h"

REGISTER_COMPONENT(BulletParticleInfo, FIELDS(myParticleSystem, element, damageBasic, armorPierceDamage,
                                              effBulletCritical, effBulletHit, textureBulletHit, criticalChance));

void BulletParticleInfo::Init(BulletElement newElement, float damage, float armorPierce, float chance, float slow) {
    element = newElement;
    damageBasic = damage;
    armorPierceDamage = armorPierce;
    criticalChance = chance;
    slowRatio = slow;
    // Chosen here once, so a later change of `element` alone would keep the old effect.
    effCurrentBulletCritical = effBulletCritical.For(element);
    if (effBulletHit) effBulletHit->SetSprite(textureBulletHit.For(element));
}

float BulletParticleInfo::GetTotalDamage(CharacterElement targetElement, Vec3 posOfHit, bool getArmorPierceDamage) {
    // Has to come first: the damage and the test for the critical effect below read the same roll.
    SetCritical();
    const HitDamage hit = ComputeHitDamage(getArmorPierceDamage ? armorPierceDamage : damageBasic, element,
                                           targetElement, criticalChance, _tmpTyLeCritical);
    damageElement = hit.elementBonus;
    damageCritical = hit.criticalBonus;

    ShowSparks(posOfHit);
    if (effBulletCritical.normal && IsCritical(criticalChance, static_cast<float>(_tmpTyLeCritical))) {
        ShowCritical(effCurrentBulletCritical, posOfHit);
    }
    // On this path alone the number is shown from here; the flag also made `armorPierceDamage` the
    // base.
    if (getArmorPierceDamage) ShowArmorDamage(hit.total, posOfHit);
    return hit.total;
}

float BulletParticleInfo::GetArmorPierceDamage(CharacterElement targetElement, Vec3 posOfHit) {
    return GetTotalDamage(targetElement, posOfHit, true);
}

void BulletParticleInfo::SetCritical() { _tmpTyLeCritical = DrawCriticalRoll(); }

void BulletParticleInfo::ShowSparks(Vec3 posOfHit) {
    if (!effBulletHit || !StaticObj::isVector3Valid(posOfHit)) return;
    // One emitter serves all hits, so it is moved to the point before it throws its burst.
    effBulletHit->SetPosition(posOfHit);
    effBulletHit->Emit(effBulletHit->burst);
}
