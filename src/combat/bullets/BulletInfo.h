// The damage carrier of everything that hurts enemies: bullets, beams, missiles, explosions and auras. It sits on the
// carrier's root, with the tagged shape on a direct child. An enemy that is touched asks it for the damage and has it
// show the hit.
#pragma once

#include "combat/bullets/BulletElement.h"
#include "data/config/CombatTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class BulletInfo : public Component {
    COMPONENT(BulletInfo, Component)

public:
    using Element = BulletElement;
    // A hit of `canExplode` only makes the explosion, which does the damage.
    enum class BulletStyle { normal, canExplode, pursue, laser };
    BOOST_DESCRIBE_NESTED_ENUM(BulletStyle, normal, canExplode, pursue, laser)

    // A whole number. A critical hit shows and sounds from here.
    float GetTotalDamage(CharacterElement targetElement, SceneObject* target, bool getArmorPierceDamage);
    float GetArmorPierceDamage(CharacterElement targetElement, SceneObject* target);

    // Draws the roll unless it has been drawn: all hits of a carrier, and of its explosions, share one.
    void SetCritical();
    // Forgets the roll.
    void Reset();
    // What an explosion takes over from its cause: the damage values, the flags and the roll, but not style or looks.
    void CopyDamageFrom(const BulletInfo& cause);

    // At the target, or at the carrier when there is none.
    void AddEffectHit(SceneObject* target, float speedOfTarget);
    void AddEffectExplode(SceneObject* target, float speedOfTarget);
    // Takes the effects of the current element, where the tables have them.
    void SetUpEffectHitAndCriticalAgain();

    BulletStyle style = BulletStyle::normal;
    AudioClip soundExplode;
    Element element = Element::normal;
    ElementSprite effectHitBaseOnElement;
    Template effectHit;
    Vec3 localPosOfEffectHit{0};  // Only x and y are used.
    Template explosionBonus;
    Template explosionCriticalBonus;
    float damageBasic = 0;
    float armorPierceDamage = 1;
    ElementSprite effectCriticalBaseOnElement;
    Template effCritical;
    float criticalChance = 0;  // Percent; 100 and more give certain criticals.
    float slowRatio = 0;
    bool canDestroyMeteor = false;
    bool canDamageToBoss = true;
    bool canPenetrated = false;

    // The two bonuses of the last hit.
    float damageElement = 0;
    float damageCritical = 0;
    bool hasSetCritical = false;
    int _tmpTyLeCritical = 0;  // The roll, 0 to 99.

private:
    bool IsCriticalHit() const;
    Vec3 EffectPosition(const SceneObject* target) const;
    Vec3 CriticalPosition() const;
};
