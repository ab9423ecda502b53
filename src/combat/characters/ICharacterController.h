// The base of everything that fights: the ship, its pets and every enemy.
#pragma once

#include "data/config/CombatTypes.h"
#include "engine/scene/Component.h"

class Zorv_ParticleSystemCollider;

class ICharacterController : public Component {
    COMPONENT(ICharacterController, Component)

public:
    using Element = CharacterElement;

    // A particle gun's trigger tells the character that it has found.
    virtual void OnParticleTriggerEnter2D(Zorv_ParticleSystemCollider& /*other*/) {}

    Element element = Element::normal;
    float baseHp = 1;       // At level 1.
    bool hasArmor = false;  // Loses only the armour-pierce damage of a hit.
    float currentHp = 0;
};
