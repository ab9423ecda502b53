// The damage carrier of a particle gun's stream, on the object of its emitter. Unlike a bullet, every particle has a
// critical roll of its own. An enemy that a particle meets asks it for the damage.
#pragma once

#include "combat/bullets/BulletElement.h"
#include "data/config/CombatTypes.h"
#include "engine/scene/Component.h"

class BulletParticleInfo : public Component {
    COMPONENT(BulletParticleInfo, Component)

public:
    void Init(BulletElement newElement, float damage, float armorPierce, float chance, float slow);

    // A whole number. A critical hit shows at the point, and so does the number of a hit on armour.
    float GetTotalDamage(CharacterElement targetElement, Vec3 posOfHit, bool getArmorPierceDamage);
    float GetArmorPierceDamage(CharacterElement targetElement, Vec3 posOfHit);
    // Draws a new roll.
    void SetCritical();

    Handle<ParticleEmitter> myParticleSystem;
    BulletElement element = BulletElement::normal;
    float damageBasic = 0;
    float armorPierceDamage = 1;
    ElementSprite effBulletCritical;
    Template effCurrentBulletCritical;
    Handle<ParticleEmitter> effBulletHit;  // Throws its sparks from wherever a particle strikes.
    ElementBulletParticle textureBulletHit;
    float criticalChance = 0;
    float slowRatio = 0;

    // Of the last hit.
    float damageElement = 0;
    float damageCritical = 0;
    int _tmpTyLeCritical = 0;

private:
    void ShowSparks(Vec3 posOfHit);
};
